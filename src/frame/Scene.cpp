#include "frame/Scene.h"

namespace frame {

RVGalleryState galleryStateFor(RVSceneTag from, const SceneInfo& info) {
    if (info.galleryState)
        return *info.galleryState;
    switch (from) {
    case RVSceneTag::EditView: return RVGalleryState::PickForEdit;
    case RVSceneTag::Stitch: return RVGalleryState::CollageAdd;
    case RVSceneTag::ShareSecondEntry: return RVGalleryState::PickForShare;
    default: return RVGalleryState::NormalView;
    }
}

}  // namespace frame
