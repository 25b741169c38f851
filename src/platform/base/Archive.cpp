#include "platform/base/Archive.h"

#include "platform/base/Log.h"
#include "platform/base/PropertyList.h"

namespace base {
namespace {

const QString kClassKey = QStringLiteral("$class");

}  // namespace

Archive::Archive(const QString& className) : fields_{{kClassKey, className}} {}

std::optional<Archive> Archive::fromVariant(const QVariant& value) {
    Archive archive;
    archive.fields_ = value.toMap();
    return archive.contains(kClassKey) ? std::optional(std::move(archive)) : std::nullopt;
}

std::optional<Archive> Archive::fromData(const QByteArray& data) {
    return fromVariant(parsePlist(data));
}

std::optional<Archive> Archive::fromFile(const QString& path) {
    return fromVariant(readPlist(path));
}

QByteArray Archive::toData() const {
    const auto data = serializePlist(fields_, PlistFormat::Binary);
    if (!data)
        qCritical("The archive of %s holds a value that is not a property list", qPrintable(className()));
    return data.value_or(QByteArray());
}

bool Archive::writeToFile(const QString& path, FileAccess access) const {
    return writePlist(path, fields_, PlistFormat::Binary, access);
}

QString Archive::className() const {
    return string(kClassKey);
}

void Archive::set(const QString& key, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType: fields_.remove(key); break;
    case QMetaType::QPoint:
    case QMetaType::QPointF: fields_.insert(key, toText(value.toPointF())); break;
    case QMetaType::QSize:
    case QMetaType::QSizeF: fields_.insert(key, toText(value.toSizeF())); break;
    case QMetaType::QRect:
    case QMetaType::QRectF: fields_.insert(key, toText(value.toRectF())); break;
    default: fields_.insert(key, value);
    }
}

void Archive::setObject(const QString& key, const Archive& object) {
    fields_.insert(key, object.fields_);
}

void Archive::setObjects(const QString& key, const std::vector<Archive>& objects) {
    QVariantList list;
    for (const Archive& object : objects)
        list.append(object.toVariant());
    fields_.insert(key, list);
}

bool Archive::boolean(const QString& key, bool fallback) const {
    return integer64(key, fallback) != 0;
}

int Archive::integer(const QString& key, int fallback) const {
    return static_cast<int>(integer64(key, fallback));
}

qint64 Archive::integer64(const QString& key, qint64 fallback) const {
    bool valid = false;
    const qint64 number = value(key).toLongLong(&valid);
    return valid ? number : fallback;
}

double Archive::real(const QString& key, double fallback) const {
    bool valid = false;
    const double number = value(key).toDouble(&valid);
    return valid ? number : fallback;
}

QPointF Archive::point(const QString& key) const {
    return pointFromText(string(key));
}

QSizeF Archive::size(const QString& key) const {
    return sizeFromText(string(key));
}

QRectF Archive::rect(const QString& key) const {
    return rectFromText(string(key));
}

std::vector<Archive> Archive::objects(const QString& key) const {
    std::vector<Archive> objects;
    for (const QVariant& item : value(key).toList()) {
        if (auto object = fromVariant(item))
            objects.push_back(std::move(*object));
    }
    return objects;
}

}  // namespace base
