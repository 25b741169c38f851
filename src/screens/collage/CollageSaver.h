#pragma once

#include "platform/base/Object.h"

class RVCollageView;

namespace collage {

enum class AlbumCopy { AsSettingsSay, Always };
enum class SaveResult { Done, NotSaved, NotCopied };

/// Whether the library lacks the collage as it is now.
bool needsSaving(const RVCollageView& view);

/// Makes sure that the library has the collage, whose state then names the item. The picture is taken at once and
/// written in the background; `done` follows on the main thread. The collage must not be edited meanwhile.
void save(RVCollageView& view, AlbumCopy albumCopy, std::function<void(SaveResult)> done);

}  // namespace collage
