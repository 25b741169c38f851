#pragma once

#include "platform/image/Image.h"

#include <QUrl>

#include <memory>
#include <optional>

class RVAPVInfo;

/// Names a top-level screen. The numbers are stored in the settings and sent in usage events.
enum class RVSceneTag {
    None = 0,
    Home = 1,
    Capture = 2,
    EditView = 3,
    Share = 4,
    About = 5,
    Gallery = 6,
    GallerySingle = 7,  ///< The gallery, opened on one item.
    Stitch = 8,
    ShareSecondEntry = 9,
    AutoReview = 10,  ///< Has no screen.
    Setting = 11,
};

/// The side from which the next screen comes in, as the user sees it.
enum class SceneDirection { FromBottom = 0, FromRight = 1, FromTop = 2, FromLeft = 3 };

/// What the gallery has been opened for.
enum class RVGalleryState {
    None = 0,
    NormalView = 1,
    MultiSelect = 2,
    PickForEdit = 3,
    PickForShare = 4,
    CollageNew = 5,
    CollageAdd = 6,
    CollageReplace = 7,
    CollageFromViewer = 8,
};

/// What the editor is to edit: a record of our own library, or else a picture of the device's photo library.
struct EditTarget {
    std::shared_ptr<RVAPVInfo> record = {};
    image::Image originalImage = {};
    QUrl referenceURL = {};
    RVSceneTag fromTag = RVSceneTag::None;  ///< Where the editor returns to.
};

/// What one screen tells the next: `{.galleryState = RVGalleryState::PickForEdit}`.
struct SceneInfo {
    std::optional<RVGalleryState> galleryState = {};
    EditTarget editTarget = {};
    bool showMoreContents = false;  ///< For the About screen.
};

namespace frame {

/// The state that the info asks for, or else the one that suits the scene from which the gallery is opened.
RVGalleryState galleryStateFor(RVSceneTag from, const SceneInfo& info);

}  // namespace frame
