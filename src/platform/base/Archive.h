#pragma once

#include "platform/base/Files.h"

#include <QDateTime>
#include <QRectF>
#include <QVariant>

#include <vector>

namespace base {

/// The keyed fields of one record, stored as a binary property list. A record that persists has
/// `base::Archive archive() const` and a constructor or factory that takes one. A key that is missing or holds
/// something else reads as the fallback, so old and damaged archives still load.
class Archive {
public:
    explicit Archive(const QString& className = {});

    static std::optional<Archive> fromVariant(const QVariant& value);
    static std::optional<Archive> fromData(const QByteArray& data);
    static std::optional<Archive> fromFile(const QString& path);

    /// For nesting in lists and maps.
    QVariant toVariant() const { return fields_; }
    QByteArray toData() const;
    bool writeToFile(const QString& path, FileAccess access = FileAccess::Usual) const;

    QString className() const;
    bool contains(const QString& key) const { return fields_.contains(key); }

    /// Takes any property-list value; "nothing" removes the key.
    void set(const QString& key, const QVariant& value);
    void setObject(const QString& key, const Archive& object);
    void setObjects(const QString& key, const std::vector<Archive>& objects);

    QVariant value(const QString& key) const { return fields_.value(key); }
    bool boolean(const QString& key, bool fallback = false) const;
    int integer(const QString& key, int fallback = 0) const;
    qint64 integer64(const QString& key, qint64 fallback = 0) const;
    double real(const QString& key, double fallback = 0) const;
    QString string(const QString& key) const { return value(key).toString(); }
    QByteArray data(const QString& key) const { return value(key).toByteArray(); }
    QDateTime date(const QString& key) const { return value(key).toDateTime(); }
    QPointF point(const QString& key) const;
    QSizeF size(const QString& key) const;
    QRectF rect(const QString& key) const;
    std::optional<Archive> object(const QString& key) const { return fromVariant(value(key)); }
    std::vector<Archive> objects(const QString& key) const;

private:
    QVariantMap fields_;
};

}  // namespace base
