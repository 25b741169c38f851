#pragma once

#include "platform/base/Object.h"

#include <QString>

#include <atomic>

namespace ui {

class Host;
class Window;

inline const QString kDidBecomeActive = QStringLiteral("UIApplicationDidBecomeActiveNotification");
inline const QString kWillResignActive = QStringLiteral("UIApplicationWillResignActiveNotification");
inline const QString kDidEnterBackground = QStringLiteral("UIApplicationDidEnterBackgroundNotification");
inline const QString kWillEnterForeground = QStringLiteral("UIApplicationWillEnterForegroundNotification");
/// Before the application waits for its background work to end: what can be taken up again later should stop now.
inline const QString kQuitRequested = QStringLiteral("ApplicationQuitRequested");
inline const QString kWillTerminate = QStringLiteral("UIApplicationWillTerminateNotification");
inline const QString kDidReceiveMemoryWarning = QStringLiteral("UIApplicationDidReceiveMemoryWarningNotification");

/// Hears of each change in the application's life just before the notification does.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    /// False ends the process with a failure; the delegate has said why.
    virtual bool didFinishLaunching() = 0;
    virtual void didBecomeActive() {}
    virtual void willResignActive() {}
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    virtual void willTerminate() {}
    virtual void didReceiveMemoryWarning() {}
};

/// The life cycle of the process.
class Application {
public:
    enum class State { Active, Inactive, Background };

    static Application& instance();

    /// The whole life of the program on a desktop; it returns only when the launch fails.
    static int run(int& argc, char** argv, const std::function<std::shared_ptr<ApplicationDelegate>()>& makeDelegate);

    /// Any thread. It is active until told otherwise, so that code under test need not launch it.
    State state() const { return state_; }
    bool isActive() const { return state_ == State::Active; }

    Window* keyWindow() const;
    ApplicationDelegate* delegate() const { return delegate_.get(); }

    /// While calls to begin outnumber calls to end, new touches land nowhere.
    void beginIgnoringInteraction() { ++ignoring_; }
    void endIgnoringInteraction() { ignoring_ = std::max(0, ignoring_ - 1); }
    bool isIgnoringInteraction() const { return ignoring_ > 0; }

    // What the desktop does to the application. Tests do it themselves.
    bool launch(std::shared_ptr<ApplicationDelegate> delegate);
    /// Resigns active and enters the background.
    void suspend();
    void resume();
    void warnOfLowMemory();
    /// Suspends, waits a while for background tasks, and tells the delegate. The process may then end.
    void terminate();

private:
    friend class Window;
    Application();
    ~Application();

    void setKeyWindow(Window& window);
    void announce(void (ApplicationDelegate::*change)(), const QString& notification);

    std::atomic<State> state_ = State::Active;
    std::shared_ptr<ApplicationDelegate> delegate_;
    Weak<Window> keyWindow_;
    std::unique_ptr<Host> host_;
    bool onDesktop_ = false;
    int ignoring_ = 0;
};

/// While one exists the process puts off its end, so that a file can be finished. Any thread.
class BackgroundTask {
public:
    BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;
    ~BackgroundTask();
};

/// The desktop's clipboard.
namespace pasteboard {
QString text();
void setText(const QString& text);
}  // namespace pasteboard

}  // namespace ui
