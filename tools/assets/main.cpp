#include "assets/Render.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr char kUsage[] = "usage: glimmora-art build MANIFEST FOLDER\n"
                          "       glimmora-art sheet MANIFEST FILE.png [NAME-PATTERN]\n"
                          "       glimmora-art check MANIFEST...\n";

void save(const QImage& bitmap, const QString& path) {
    constexpr int kJpegQuality = 90;
    constexpr int kQuickPng = 80;
    QDir().mkpath(QFileInfo(path).path());
    if (!bitmap.save(path, nullptr, path.endsWith(".jpg", Qt::CaseInsensitive) ? kJpegQuality : kQuickPng))
        throw art::Error("cannot write " + path);
}

void build(const QString& manifest, const QDir& folder) {
    for (const art::Picture& picture : art::readManifest(manifest))
        save(art::render(picture), folder.filePath(picture.fileName()));
}

void sheet(const QString& manifest, const QString& path, const QRegularExpression& pattern) {
    std::vector<art::Picture> pictures = art::readManifest(manifest);
    std::erase_if(pictures, [&](const art::Picture& picture) { return !picture.name.contains(pattern); });
    save(art::contactSheet(pictures), path);
    std::cout << pictures.size() << " pictures in " << path.toStdString() << '\n';
}

/// All pictures share one folder, so no two may have the same name.
void check(const QStringList& manifests) {
    QMap<QString, QString> origins;
    QStringList clashes;
    for (const QString& manifest : manifests) {
        for (const art::Picture& picture : art::readManifest(manifest)) {
            if (origins.contains(picture.name))
                clashes.append(picture.origin + ": " + picture.name + " is also drawn at " + origins[picture.name]);
            origins[picture.name] = picture.origin;
        }
    }
    if (!clashes.isEmpty())
        throw art::Error(clashes.join('\n'));
}

}  // namespace

int main(int argc, char** argv) try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt complains when it has no such folder, and a build often runs outside a desktop session.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    const QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (command == "build" && arguments.size() == 2) {
        build(arguments[0], arguments[1]);
    } else if (command == "sheet" && arguments.size() >= 2) {
        sheet(arguments[0], arguments[1], QRegularExpression(arguments.value(2)));
    } else if (command == "check") {
        check(arguments);
    } else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
} catch (const art::Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
