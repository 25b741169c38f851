#include "support/Sandbox.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const test::Sandbox sandbox;
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
