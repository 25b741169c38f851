#include "platform/base/Paths.h"
#include "platform/image/Image.h"

#include <QCache>
#include <QFileInfo>

#include <mutex>
#include <optional>

namespace image {
namespace {

constexpr qsizetype kCachedBytes = 96 << 20;
const QString kDenseMark = QStringLiteral("@2x");

QString withExtension(const QString& name) {
    const bool hasOne = name.endsWith(".png", Qt::CaseInsensitive) || name.endsWith(".jpg", Qt::CaseInsensitive);
    return hasOne ? name : name + ".png";
}

/// The file of a named picture: the one drawn at twice the point size, where there is one.
std::optional<QString> locate(const QString& name) {
    const QString file = withExtension(name);
    const QString dense = QString(file).insert(file.lastIndexOf('.'), kDenseMark);
    for (const QString& candidate : {dense, file}) {
        if (QString path = base::bundlePath("art/" + candidate); QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

Image load(const QString& name) {
    const auto path = locate(name);
    if (!path)
        return {};
    return Image(Image::fromFile(*path).bitmap(), QFileInfo(*path).completeBaseName().endsWith(kDenseMark) ? 2 : 1);
}

}  // namespace

Image Image::named(const QString& name) {
    if (name.isEmpty())
        return {};
    static std::mutex mutex;
    static QCache<QString, Image> cache(kCachedBytes);
    const std::scoped_lock lock(mutex);
    if (const Image* cached = cache.object(withExtension(name)))
        return *cached;

    Image loaded = load(name);
    if (loaded)
        cache.insert(withExtension(name), std::make_unique<Image>(loaded).release(), loaded.bitmap().sizeInBytes());
    else
        qCritical("The bundle has no picture named \"%s\"", qUtf8Printable(name));
    return loaded;
}

bool Image::exists(const QString& name) {
    return !name.isEmpty() && locate(name);
}

}  // namespace image
