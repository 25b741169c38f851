#pragma once

#include "platform/gl/Surface.h"

#include <QSizeF>
#include <QTransform>

#include <atomic>
#include <memory>

namespace gl {

class Context;
class Scene;
class View;

/// Holds the shared context and the running scene, and draws that scene into the one GL view when it is asked to.
/// It has no loop of its own. The render lock is RenderScope.
///
/// At launch: make the View, then enableRetinaDisplay(), setContext() with the view's, initialization(), setView().
class Director {
public:
    static Director& shared();

    const std::shared_ptr<Context>& context() const { return context_; }
    void setContext(std::shared_ptr<Context> context) { context_ = std::move(context); }
    /// Makes the shared director's context current on the calling thread, as entering a RenderScope does.
    static void setCurrentContext();
    /// Loads the engine's own programs. Enters a RenderScope.
    void initialization();

    const std::shared_ptr<View>& view() const { return view_; }
    /// Gives the surface the view's size, and presents its frames there. Enters a RenderScope.
    void setView(std::shared_ptr<View> view);
    Surface& surface() { return surface_; }

    /// Sets the content scale factor to 2 or 1; false when that is a change and the screen is not dense.
    bool enableRetinaDisplay(bool enable);
    double contentScaleFactor() const { return contentScaleFactor_; }
    QSize toPixels(QSizeF points) const;
    QSize winSizeInPixels() const { return surface_.size(); }
    QSizeF winSize() const;

    /// While on, only the second of every three requests is drawn.
    bool hasSkipFrame() const { return hasSkipFrame_; }
    void setHasSkipFrame(bool skip);
    /// While off, frames are drawn but not presented.
    bool applicationStateActive() const { return applicationStateActive_; }
    void setApplicationStateActive(bool active) { applicationStateActive_ = active; }
    unsigned totalFrames() const { return totalFrames_; }

    /// @name These need a RenderScope.
    /// @{
    const std::shared_ptr<Scene>& runningScene() const { return runningScene_; }
    /// The scene takes over with the next frame.
    void runWithScene(std::shared_ptr<Scene> scene) { nextScene_ = std::move(scene); }
    /// Switches to the pending scene at once, or to none.
    void cleanCurrentScene() { runningScene_ = std::exchange(nextScene_, nullptr); }

    /// Maps the window, or an area of `size` points, onto whatever is drawn into.
    void setProjection2D() { setProjection2D(winSize()); }
    void setProjection2D(QSizeF size);
    const QTransform& projection() const { return projection_; }

    /// Draws one frame and presents it. On the main thread.
    void drawScene() { drawSceneAndReadPixels(nullptr); }
    /// Also copies the frame into `buffer`: winSizeInPixels() of tightly packed BGRA, the bottom row first. Answers
    /// false, with the buffer untouched, when the request is skipped or there is no scene or surface.
    bool drawSceneAndReadPixels(void* buffer);
    /// @}

private:
    Director() = default;
    bool skipsRequest();

    std::shared_ptr<Context> context_;
    std::shared_ptr<View> view_;
    Surface surface_;
    std::shared_ptr<Scene> runningScene_;
    std::shared_ptr<Scene> nextScene_;
    QTransform projection_;
    double contentScaleFactor_ = 1;
    bool hasSkipFrame_ = false;
    int skipFrameNum_ = 0;
    unsigned totalFrames_ = 0;
    std::atomic<bool> applicationStateActive_ = true;
};

}  // namespace gl
