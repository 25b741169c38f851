#include "platform/gl/Director.h"

#include "platform/gl/Context.h"
#include "platform/gl/Node.h"
#include "platform/gl/RenderScope.h"
#include "platform/gl/ShaderCache.h"
#include "platform/gl/View.h"

#include <QGuiApplication>
#include <QScreen>

namespace gl {
namespace {

constexpr int kRequestsPerFrameWhileSkipping = 3;

}  // namespace

Director& Director::shared() {
    static auto& director = *new Director;  // the driver may be gone by the time statics are destroyed
    return director;
}

void Director::setCurrentContext() {
    if (const auto& context = shared().context_)
        context->makeCurrent();
}

void Director::initialization() {
    const RenderScope scope;
    ShaderCache::shared().loadDefaultShaders();
}

void Director::setView(std::shared_ptr<View> view) {
    view_ = std::move(view);
    const RenderScope scope;
    surface_.resize(view_ ? toPixels(view_->size()) : QSize(0, 0));
    surface_.setPresenter([this](const QImage& frame) {
        if (view_)
            view_->setContents(frame);
    });
}

bool Director::enableRetinaDisplay(bool enable) {
    const double wanted = enable ? 2 : 1;
    if (contentScaleFactor_ == wanted)
        return true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->devicePixelRatio() == 1)
        return false;
    contentScaleFactor_ = wanted;
    return true;
}

QSize Director::toPixels(QSizeF points) const {
    const QSizeF pixels = points * contentScaleFactor_;
    return {static_cast<int>(pixels.width()), static_cast<int>(pixels.height())};
}

QSizeF Director::winSize() const {
    return QSizeF(winSizeInPixels()) / contentScaleFactor_;
}

void Director::setHasSkipFrame(bool skip) {
    if (skip && !hasSkipFrame_)
        skipFrameNum_ = 0;
    hasSkipFrame_ = skip;
}

bool Director::skipsRequest() {
    if (!hasSkipFrame_)
        return false;
    skipFrameNum_ = (skipFrameNum_ + 1) % kRequestsPerFrameWhileSkipping;
    return skipFrameNum_ != kRequestsPerFrameWhileSkipping - 1;
}

void Director::setProjection2D(QSizeF size) {
    if (!size.isEmpty())
        projection_ = QTransform::fromTranslate(-1, -1).scale(2 / size.width(), 2 / size.height());
}

bool Director::drawSceneAndReadPixels(void* buffer) {
    if (skipsRequest())
        return false;
    if (nextScene_)
        cleanCurrentScene();
    const Framebuffer* framebuffer = surface_.framebuffer();
    if (!framebuffer || !runningScene_)
        return false;

    framebuffer->clear();
    setProjection2D();
    runningScene_->visit();
    if (buffer)
        framebuffer->readPixels(buffer, PixelFormat::BGRA8888);
    ++totalFrames_;
    if (applicationStateActive_)
        surface_.present(buffer);
    return true;
}

}  // namespace gl
