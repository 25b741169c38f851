#include "platform/ui/Application.h"

#include "platform/base/Dispatch.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/UserDefaults.h"
#include "platform/ui/Host.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace ui {
namespace {

constexpr std::chrono::seconds kLongestFarewell{20};

std::atomic<int> backgroundTasks = 0;

/// Leaves the event loop at SIGINT and SIGTERM. A handler may do little more than write to a descriptor.
void quitOnSignals(QCoreApplication& application) {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { eventfd_write(descriptor, 1); });
    // A write past the limits of the disk or of a closed socket should fail, not kill.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

/// Qt aborts when it finds no display. That is no fault of the program, so it should not look like a crash.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs("Glimmora can't open a display. Start it from a desktop session, or log in with 'ssh -X'.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

}  // namespace

Application::Application() = default;
Application::~Application() = default;

Application& Application::instance() {
    static Application& application = *new Application;
    return application;
}

int Application::run(int& argc, char** argv,
                     const std::function<std::shared_ptr<ApplicationDelegate>()>& makeDelegate) {
    const QtMessageHandler usualHandler = qInstallMessageHandler(explainMissingDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(usualHandler);
    QApplication::setApplicationName("Glimmora");
    QApplication::setDesktopFileName("glimmora");
    quitOnSignals(application);

    instance().onDesktop_ = true;
    if (!instance().launch(makeDelegate()))
        return EXIT_FAILURE;
    QApplication::exec();
    instance().terminate();
    // Everything is on the disk. Threads may still be using the shared instances, so nothing is taken apart.
    std::fflush(nullptr);
    std::quick_exit(EXIT_SUCCESS);
}

Window* Application::keyWindow() const {
    return keyWindow_.get();
}

void Application::setKeyWindow(Window& window) {
    keyWindow_ = &window;
    if (onDesktop_) {
        host_.reset();
        host_ = std::make_unique<Host>(window);
    }
}

void Application::announce(void (ApplicationDelegate::*change)(), const QString& notification) {
    if (const auto delegate = delegate_)
        std::invoke(change, *delegate);
    base::notifications().post(notification);
}

bool Application::launch(std::shared_ptr<ApplicationDelegate> delegate) {
    delegate_ = std::move(delegate);
    state_ = State::Inactive;
    if (!delegate_->didFinishLaunching())
        return false;
    state_ = State::Active;
    announce(&ApplicationDelegate::didBecomeActive, kDidBecomeActive);
    return true;
}

void Application::suspend() {
    if (state_ != State::Active)
        return;
    if (Window* window = keyWindow())
        window->touches().cancelAll();
    announce(&ApplicationDelegate::willResignActive, kWillResignActive);
    state_ = State::Background;
    announce(&ApplicationDelegate::didEnterBackground, kDidEnterBackground);
}

void Application::resume() {
    if (state_ != State::Background)
        return;
    announce(&ApplicationDelegate::willEnterForeground, kWillEnterForeground);
    state_ = State::Active;
    announce(&ApplicationDelegate::didBecomeActive, kDidBecomeActive);
}

void Application::warnOfLowMemory() {
    announce(&ApplicationDelegate::didReceiveMemoryWarning, kDidReceiveMemoryWarning);
}

void Application::terminate() {
    host_.reset();
    base::notifications().post(kQuitRequested);
    suspend();
    const QDeadlineTimer deadline(kLongestFarewell);
    for (base::turnMainLoop(); (backgroundTasks > 0 || base::isBackgroundBusy()) && !deadline.hasExpired();
         base::turnMainLoop())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    base::turnMainLoop();
    announce(&ApplicationDelegate::willTerminate, kWillTerminate);
    base::UserDefaults::standard().synchronize();
    if (!onDesktop_)
        delegate_.reset();
}

BackgroundTask::BackgroundTask() {
    ++backgroundTasks;
}

BackgroundTask::~BackgroundTask() {
    --backgroundTasks;
}

QString pasteboard::text() {
    return QGuiApplication::clipboard()->text();
}

void pasteboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace ui
