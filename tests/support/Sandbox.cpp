#include "support/Sandbox.h"

#include <QDir>
#include <QStandardPaths>

namespace test {

Sandbox::Sandbox() {
    const auto point = [this](const char* variable, const QString& folder) {
        const QString path = root_.filePath(folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    };
    // Font and shader caches take long to fill, so all tests share them.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir::tempPath() + "/glimmora-test-cache"));
    point("HOME", "home");
    point("XDG_DATA_HOME", "home/.local/share");
    point("XDG_CONFIG_HOME", "home/.config");
    point("XDG_RUNTIME_DIR", "run");
    point("TMPDIR", "tmp");

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "http_proxy", "https_proxy", "HTTP_PROXY",
                                 "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(variable);
}

}  // namespace test
