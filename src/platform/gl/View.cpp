#include "platform/gl/View.h"

#include "platform/gl/Context.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"

namespace gl {

std::shared_ptr<View> View::create(const QRectF& frame, std::shared_ptr<Context> context) {
    if (!context)
        context = Context::create();
    return context ? std::shared_ptr<View>(new View(frame, std::move(context))) : nullptr;
}

View::View(const QRectF& frame, std::shared_ptr<Context> context) : ui::View(frame), context_(std::move(context)) {
    setBackgroundColor(Qt::black);
}

void View::layoutSubviews() {
    Director& director = Director::shared();
    if (director.view().get() != this)
        return;
    const RenderScope scope;
    director.surface().resize(director.toPixels(size()));
    director.drawScene();
}

}  // namespace gl
