#include "platform/base/Paths.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QApplication>

#include <gtest/gtest.h>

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

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const test::Sandbox sandbox;
    // The web engine needs it, here as in the program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    qInstallMessageHandler(failOnCritical);
    if (!base::prepareHome())
        return EXIT_FAILURE;
    const int status = RUN_ALL_TESTS();
    test::settle();
    return status;
}
