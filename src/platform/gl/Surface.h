#pragma once

#include "platform/gl/Framebuffer.h"

#include <QImage>

#include <array>
#include <functional>
#include <optional>

namespace gl {

/// What the director draws into. It lies off screen; presenting a frame is reading it back into a picture.
class Surface {
public:
    /// In pixels; 0 x 0 before it is given one.
    QSize size() const { return framebuffer_ ? framebuffer_->pixelSize() : QSize(0, 0); }
    /// Needs a RenderScope. A size that the driver cannot give leaves it at 0 x 0.
    void resize(QSize pixels);
    /// Null while it has no size.
    const Framebuffer* framebuffer() const { return framebuffer_ ? &*framebuffer_ : nullptr; }

    /// Receives each presented frame, upright, while the render lock is held.
    void setPresenter(std::function<void(const QImage&)> presenter) { presenter_ = std::move(presenter); }
    /// Needs a RenderScope. `readBack` holds the frame, bottom row first, if the caller has read it already.
    void present(const void* readBack);

private:
    std::optional<Framebuffer> framebuffer_;
    std::function<void(const QImage&)> presenter_;
    /// One is on show while the other is written, so that no frame allocates.
    std::array<QImage, 2> pictures_;
};

}  // namespace gl
