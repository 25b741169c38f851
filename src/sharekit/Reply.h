#pragma once

#include <QVariant>

namespace net {
struct HttpResponse;
}

namespace sharekit {

/// Data from a network, of which nothing can be assumed. Paths are those of net::valueAt(); what is absent or of
/// another type reads as empty or 0.
class Record {
public:
    explicit Record(QVariant root = {}) : root_(std::move(root)) {}

    const QVariant& root() const { return root_; }
    bool isMap() const { return root_.typeId() == QMetaType::QVariantMap; }
    bool isList() const { return root_.typeId() == QMetaType::QVariantList; }
    QVariantMap toMap() const { return root_.toMap(); }
    QVariantList toList() const { return isList() ? root_.toList() : QVariantList(); }

    Record at(const QString& path) const;
    bool has(const QString& path) const { return at(path).root_.isValid(); }
    /// Networks send ids and codes now as numbers and now as texts; these two take either.
    QString string(const QString& path) const;
    qint64 integer(const QString& path) const;
    /// Whether it holds a link or an id: a text that is not empty, or a number.
    bool hasText(const QString& path) const { return !string(path).isEmpty(); }
    bool hasInteger(const QString& path) const;
    /// Whether it holds a number of things, as an error reply does not.
    bool hasCount(const QString& path) const { return hasInteger(path) && integer(path) >= 0; }

private:
    QVariant root_;
};

/// An answer, read as JSON.
class Reply : public Record {
public:
    explicit Reply(const net::HttpResponse& response);

    const QString& text() const { return text_; }
    Record xml() const;
    /// The named values of a text of the form "a=1&b=2".
    Record query(const QStringList& names) const;
    /// Names in lower case.
    const QVariantMap& headers() const { return headers_; }

private:
    QString text_;
    QVariantMap headers_;
};

/// The parameters with more of them, which win.
inline QVariantMap merged(QVariantMap params, const QVariantMap& more) {
    params.insert(more);
    return params;
}

}  // namespace sharekit
