#pragma once

#include <QString>

namespace test {

/// A 3264 x 2448 landscape photograph.
QString photographPath();

/// The folder of sample photographs.
QString photographsFolder();

/// A file of the project, such as a script or a fixture: sourcePath("tests/support/...").
QString sourcePath(const QString& relative);

/// Where to save a picture for a person to look at: screens/NAME in the build folder.
QString screenshotPath(const QString& name);

/// A path in the test's own temporary folder.
QString scratchPath(const QString& name);

}  // namespace test
