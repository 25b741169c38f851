#include "render/Still.h"

#include "platform/gl/RenderScope.h"
#include "platform/gl/RenderTexture.h"
#include "render/REKCPUEffectData.h"
#include "render/REKEffectModel.h"
#include "render/RMKSprite.h"

namespace render {
namespace {

QImage processOnCPU(REKEffectModel& model, QImage picture) {
    model.cpuData()->setSourceImageData(picture.bits());
    return model.drawUnderCpuMode() ? picture : QImage();
}

QImage drawOnGPU(const std::shared_ptr<REKEffectModel>& model, const QImage& picture) {
    const auto scope = gl::RenderScope::enterUnlessHeld();
    RMKSprite sprite(std::make_shared<gl::Texture>(picture.constBits(), gl::PixelFormat::BGRA8888, picture.size()));
    const auto target = gl::RenderTexture::create(sprite.contentSize().toSize(), gl::PixelFormat::BGRA8888);
    if (!target || !model->getProgram())
        return {};

    const bool upsideDown = model->xyFlipFlag() & kFlipY;
    sprite.setModel(model);
    sprite.setAnchorPoint({0, 0});
    sprite.setFlipY(upsideDown);
    sprite.setTexScaleRatioToCenter(model->scaleToCenter());
    QImage bottomUp(target->pixelSize(), QImage::Format_RGB32);
    target->begin();
    sprite.visit();
    target->readPixels(bottomUp.bits(), gl::PixelFormat::BGRA8888);
    target->end();
    return std::move(bottomUp).mirrored(false, !upsideDown);
}

}  // namespace

QImage renderStill(const std::shared_ptr<REKEffectModel>& model, const QImage& picture) {
    if (picture.size() != model->size())
        return {};
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    return model->cpuData() ? processOnCPU(*model, pixels) : drawOnGPU(model, pixels);
}

}  // namespace render
