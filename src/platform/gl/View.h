#pragma once

#include "platform/ui/View.h"

namespace gl {

class Context;

/// The view in which the director's frames appear, once it is given to Director::setView(). They are drawn at the
/// size of its bounds; a new size takes effect at the next layout.
class View : public ui::View {
public:
    /// Adopts `context`, or makes one. Null, after one clear log line, when the machine has no usable GL.
    static std::shared_ptr<View> create(const QRectF& frame, std::shared_ptr<Context> context = nullptr);

    const std::shared_ptr<Context>& context() const { return context_; }

protected:
    /// Fits the director's surface to the bounds and draws one frame. Waits for the render lock.
    void layoutSubviews() override;

private:
    View(const QRectF& frame, std::shared_ptr<Context> context);

    std::shared_ptr<Context> context_;
};

}  // namespace gl
