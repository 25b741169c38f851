#include "platform/gl/RenderTexture.h"

#include "platform/gl/Director.h"
#include "platform/gl/Sprite.h"

namespace gl {

std::shared_ptr<RenderTexture> RenderTexture::create(QSize size, PixelFormat format) {
    auto target = over(std::make_shared<Texture>(nullptr, format, Director::shared().toPixels(size)));
    if (target)
        target->clear();
    return target;
}

std::shared_ptr<RenderTexture> RenderTexture::createRenderTextureWithRawOutterTexture(unsigned name, QSize size) {
    const QSize pixels = Director::shared().toPixels(size);
    return over(Texture::withTextureName(name, PixelFormat::RGBA8888, pixels, pixels));
}

std::shared_ptr<RenderTexture> RenderTexture::over(std::shared_ptr<Texture> texture) {
    Framebuffer framebuffer(std::move(texture));
    if (!framebuffer.isComplete())
        return nullptr;
    return std::shared_ptr<RenderTexture>(new RenderTexture(std::move(framebuffer)));
}

RenderTexture::RenderTexture(Framebuffer framebuffer)
    : framebuffer_(std::move(framebuffer)), sprite_(std::make_shared<Sprite>(framebuffer_.texture())) {
    framebuffer_.texture()->setAliasTexParameters();
    sprite_->setScaleY(-1);
    sprite_->setBlendsPremultiplied(true);
    addChild(sprite_);
}

void RenderTexture::begin() {
    framebuffer_.bind();
    Director::shared().setProjection2D(framebuffer_.texture()->contentSize());
}

void RenderTexture::end() {
    Director::shared().setProjection2D();
}

}  // namespace gl
