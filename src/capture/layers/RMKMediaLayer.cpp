#include "capture/layers/RMKMediaLayer.h"

#include "capture/imports/RMKLocalImport.h"
#include "platform/base/Text.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"
#include "platform/gl/TextureCache.h"
#include "render/REKCPUEffectData.h"
#include "render/REKEffectModel.h"
#include "render/RMKSprite.h"

namespace {

constexpr uint32_t kKeepColorID = 63;
constexpr uint32_t kRemoveColorID = 75;
constexpr uint32_t kTiltShiftID = 1041;
constexpr QPointF kNoZoom(1, 1);

std::shared_ptr<gl::Texture> textureOf(const QImage& picture) {
    return std::make_shared<gl::Texture>(picture.constBits(), static_cast<int>(picture.bytesPerLine()),
                                         gl::PixelFormat::BGRA8888, picture.size(), picture.size());
}

}  // namespace

std::shared_ptr<gl::Texture> capture::cachedTexture(const QString& key, const QImage& picture) {
    auto texture = gl::TextureCache::shared().textureForKey(key);
    if (texture && texture->pixelSize() == picture.size()) {
        texture->updateWithData(picture.constBits(), static_cast<int>(picture.bytesPerLine()));
    } else {
        texture = textureOf(picture);
        gl::TextureCache::shared().addTexture2D(texture, key);
    }
    return texture;
}

RMKMediaLayer::RMKMediaLayer(const std::shared_ptr<RMKMediaImport>& import)
    : sprite_(std::make_shared<RMKSprite>()), import_(import), tag_(import->tag()) {
    import->setDelegate(this);
}

void RMKMediaLayer::setEffectInfo(REKEffectInfoPtr info) {
    if (effectInfo_ && info && effectInfo_->effectID == info->effectID)
        return;
    effectInfo_ = std::move(info);
    effectDidChange(effectInfo_ ? *effectInfo_ : REKEffectInfo());
}

void RMKMediaLayer::effectDidChange(const REKEffectInfo& effect) {
    settings_.resetShape(effect);
    settings_.resetColorSplashAndTiltShift(effect);
    update();
}

void RMKMediaLayer::setCanvasScale(float x, float y) {
    capture::LayerSettings changed = settings_;
    changed.canvasScaleX = x;
    changed.canvasScaleY = y;
    setSettings(changed);
}

void RMKMediaLayer::setContentScale(float x, float y) {
    capture::LayerSettings changed = settings_;
    changed.contentScaleX = x;
    changed.contentScaleY = y;
    setSettings(changed);
}

void RMKMediaLayer::setDecolorPosition(QPointF point) {
    if (!settings_.isColorLocked)
        set(settings_.decolorPosition, point);
}

bool RMKMediaLayer::isColorSplash() const {
    return effectInfo_ && (effectInfo_->effectID == kKeepColorID || effectInfo_->effectID == kRemoveColorID);
}

void RMKMediaLayer::update() {
    if (!sprite_->model())
        return;
    sprite_->setEffectInfo(effectInfo_);
    applySettings();
    delegate_.notify(&RMKMediaLayerDelegate::mediaLayerDidUpdate, *this);
}

void RMKMediaLayer::applySettings() {
    const QPointF zoom(settings_.contentScaleX, settings_.contentScaleY);
    sprite_->setFlipX(settings_.flipX);
    sprite_->setFlipY(settings_.flipY);
    sprite_->setTexScaleRatioToCenter(zoom);

    REKEffectModel& model = *sprite_->model();
    model.setScaleToCenter(zoom);
    model.setRadiusRatio(settings_.radiusRatio);
    model.setDirection(settings_.direction);
    model.setScalar(settings_.scalar);
    model.setCenterLocation(settings_.centerLocation);
    if (isColorSplash())
        model.setDecolorInfo_SelectedColor(settings_.decolorSelected);
}

void RMKMediaLayer::processImportImage(RMKMemObject& picture) {
    if (!gl::Director::shared().context())
        return;
    if (effectInfo_ && effectInfo_->effectID == kTiltShiftID)
        blurForTiltShift(picture);
    show(picture);
    update();
}

void RMKMediaLayer::blurForTiltShift(RMKMemObject& picture) const {
    REKEffectModel blur(effectInfo_, picture.imageSize(), kNoZoom, render::Platform::CPU);
    blur.setTiltShiftInfo_IsUseCircle(settings_.tiltshiftType);
    blur.setTiltShiftInfo_Position(settings_.tiltshiftPosition);
    blur.setTiltShiftInfo_Radius(settings_.tiltshiftRadius);
    blur.setTiltShiftInfo_RollAngle(settings_.tiltshiftRollAngle);
    blur.cpuData()->setSourceImageData(picture.mutableMem());
    blur.drawUnderCpuMode();
}

void RMKMediaLayer::show(const RMKMemObject& picture) {
    const auto stored = std::dynamic_pointer_cast<RMKLocalImport>(import());
    const bool isPreview = stored && stored->triggleType() != RMKLocalImport::TriggleType::Save;

    const gl::RenderScope scope;
    auto texture = isPreview
                       ? capture::cachedTexture(base::format("%@_%d", stored->relativePath(), stored->triggleType()),
                                                picture.image())
                       : textureOf(picture.image());
    if (std::exchange(importImageSize_, picture.imageSize()) == picture.imageSize() && sprite_->model()) {
        sprite_->setTexture(std::move(texture));
        return;
    }
    sprite_ = std::make_shared<RMKSprite>(std::move(texture));
    sprite_->setModel(std::make_shared<REKEffectModel>(effectInfo_, importImageSize_, kNoZoom, render::Platform::GPU,
                                                       isPreview ? 0 : settings_.xyFlipForEffectKit));
}
