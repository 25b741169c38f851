#pragma once

#include "platform/gl/Framebuffer.h"
#include "platform/gl/Node.h"

namespace gl {

class Sprite;

/// A render target: nodes visited between begin() and end() are drawn into its texture. Needs a RenderScope.
class RenderTexture : public Node {
public:
    /// A target of `size` points, opaque black. Null when the driver cannot give one that large.
    static std::shared_ptr<RenderTexture> create(QSize size, PixelFormat format = PixelFormat::RGBA8888);
    /// The same over an RGBA texture that belongs to someone else, and keeps its pixels.
    static std::shared_ptr<RenderTexture> createRenderTextureWithRawOutterTexture(unsigned name, QSize size);

    /// Switches drawing to the target, with the origin at its bottom left.
    void begin();
    void end();
    void clear() { framebuffer_.clear(); }

    QSize pixelSize() const { return framebuffer_.pixelSize(); }
    /// Copies the target into tightly packed rows of RGBA8888 or BGRA8888, the bottom row first.
    void readPixels(void* buffer, PixelFormat format) const { framebuffer_.readPixels(buffer, format); }

    /// The child that shows what was drawn, upright.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }

private:
    explicit RenderTexture(Framebuffer framebuffer);
    static std::shared_ptr<RenderTexture> over(std::shared_ptr<Texture> texture);

    Framebuffer framebuffer_;
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace gl
