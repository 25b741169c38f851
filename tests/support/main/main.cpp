#include "platform/base/Paths.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdarg>
#include <iostream>

namespace {

/// A critical message reports a fault of the program itself, such as a missing picture.
void failOnCritical(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg)
        ADD_FAILURE() << message.toStdString();
    else
        std::cerr << message.toStdString() << '\n';
}

}  // namespace

#ifdef __SANITIZE_THREAD__
/// These libraries are not instrumented, so their allocations and copies are seen but not the locks around them. Only
/// calls made directly from them are ignored: our code is checked even when it runs inside one of their callbacks.
/// Mesa's renderer calls nothing of ours, and may be unloaded, which the first kind of entry does not allow. GLib
/// runs the event loop of each of Qt's threads, and hands its memory from thread to thread under locks of its own.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libavcodec.so\n"
           "called_from_lib:libavutil.so\n"
           "called_from_lib:libtbb.so\n"
           "race:swrast_dri.so\n";
}

extern "C" int __clone(int (*start)(void*), void* stack, int flags, void* argument, ...);

/// Qt starts a program from a child that shares our memory. ThreadSanitizer's own clone() would then take us for that
/// child, and stop checking.
extern "C" int clone(int (*start)(void*), void* stack, int flags, void* argument, ...) noexcept {
    va_list rest;
    va_start(rest, argument);
    int* descriptor = va_arg(rest, int*);
    va_end(rest);
    return __clone(start, stack, flags, argument, descriptor, nullptr, nullptr);
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const test::Sandbox sandbox;
    const QApplication application(argc, argv);
    qInstallMessageHandler(failOnCritical);
    if (!base::prepareHome())
        return EXIT_FAILURE;
    const int status = RUN_ALL_TESTS();
    test::settle();
    return status;
}
