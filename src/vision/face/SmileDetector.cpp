#include "vision/face/SmileDetector.h"

namespace face {
namespace {

constexpr int kLargeFace = 180;

std::size_t stagesFor(int sensitivity) {
    return 4 + std::clamp(sensitivity, 4, 6);
}

}  // namespace

ScanArea smileArea(const Rect& face, Size picture) {
    const Rect area = clamped(
        {face.x - face.width * 27 / 100, face.y, face.width + face.width * 55 / 100, face.height + face.height / 4},
        picture);
    return {area, face.width > kLargeFace ? 3 * face.width / 4 : 2 * face.width / 3, area.width};
}

SmileDetector SmileDetector::SD_ZQInit(Arena& arena, const ZQFDParam& param, const SmileModels& models) {
    const ScaleLadder scales{kSmileWindow, {param.width, param.height}, kFineScaleStep, kFineScaleStep};
    return {HaarCascade(arena, models.MD_SDHaar, stagesFor(param.SDSen), scales),
            {BlockCascade(arena, models.MD_SDBHL, kSmileWindow), BlockCascade(arena, models.MD_SDSHL, kSmileWindow)}};
}

int SmileDetector::SD_ZQProcess(const GreyView& picture, const Integrals& integrals, const Rect& face) const {
    Rects smiles = search_.ZQ_HDInArea(integrals, smileArea(face, picture.size));
    ZQ_ValidateObjHL_1(picture, checks_, smiles);
    return smiles.size();
}

}  // namespace face
