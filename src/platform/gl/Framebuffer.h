#pragma once

#include "platform/gl/Texture.h"

class QImage;

namespace gl {

/// Makes a texture something to draw into. Everything but the getters and the destructor needs a RenderScope.
class Framebuffer {
public:
    /// Throws std::invalid_argument for a format without colour.
    explicit Framebuffer(std::shared_ptr<Texture> texture);

    /// False, after a log line, when the driver refused the texture, as it does one that is too large.
    bool isComplete() const { return complete_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    QSize pixelSize() const { return texture_->pixelSize(); }

    /// Directs drawing to all of it.
    void bind() const;
    /// Binds it and fills it with opaque black.
    void clear() const;
    /// Binds it and copies it into tightly packed rows of RGBA8888 or BGRA8888, the bottom row first.
    void readPixels(void* buffer, PixelFormat format) const;
    /// The same into a 32-bit picture of its size, the top row first.
    void readUpright(QImage& picture) const;

private:
    std::shared_ptr<Texture> texture_;
    Name name_;
    bool complete_ = false;
};

}  // namespace gl
