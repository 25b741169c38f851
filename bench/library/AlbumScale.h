#pragma once

namespace bench {

/// The time of an edited photo's Save as New with its album copy, while the photo library holds 80,000 pictures, over
/// that of the same save while it holds none. The median of the ratios of saves that alternate between the two.
double saveAlbumScale();

}  // namespace bench
