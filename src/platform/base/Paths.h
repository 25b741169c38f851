#pragma once

#include <QString>

namespace base {

/// The application's own folder, or something in it. None of these creates anything.
QString homePath(const QString& relative = {});
QString documentsPath(const QString& relative = {});
QString libraryPath(const QString& relative = {});
QString temporaryPath(const QString& relative = {});

/// The folder of device.ini and services.ini.
QString configPath(const QString& relative = {});

/// The resources that come with the program.
QString bundlePath(const QString& relative = {});

/// Creates Documents, Library and tmp. False when the home cannot be written.
[[nodiscard]] bool prepareHome();

}  // namespace base
