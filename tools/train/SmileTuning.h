#pragma once

#include "DataSet.h"
#include "vision/face/Models.h"

namespace train {

/// Raises the last thresholds of the three smile cascades to where the whole engine, with its own face rectangles
/// and its count of windows, agrees best with the labels.
void tuneSmiles(face::Models& models, const Photos& photos, cv::RNG& random);

}  // namespace train
