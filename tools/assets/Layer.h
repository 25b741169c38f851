#pragma once

#include <QBrush>
#include <QMap>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <stdexcept>

namespace art {

/// A fault in a manifest.
struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A palette name, "white", "black", "clear" or "#RRGGBB", and perhaps "/percent" of opacity.
QColor parseColor(const QString& text);
/// A number, or a percentage of `whole`.
double parseLength(const QString& text, double whole = 1);
/// "44" or "120x44".
QSizeF parseSize(const QString& text, QSizeF whole = {1, 1});

/// One step of a picture, as written: a recipe's name, plain words, and key=value properties.
/// It notes what has been asked for, so that a misspelt word is reported and not ignored. A bad value throws Error.
class Layer {
public:
    explicit Layer(const QStringList& tokens);

    const QString& recipe() const { return recipe_; }

    /// The next plain word that has not been taken; without a fallback it must be there.
    QString word() const;
    QString word(const QString& fallback) const;
    /// Takes that plain word, if it is there.
    bool flag(const QString& name) const;

    bool has(const QString& key) const { return properties_.contains(key); }
    QString text(const QString& key, const QString& fallback = {}) const;
    double number(const QString& key, double fallback, double whole = 1) const;
    /// Numbers between commas; empty when the key is absent. Percentages are of the width and the height in turn.
    QList<double> numbers(const QString& key, QSizeF whole = {1, 1}) const;
    QPointF point(const QString& key, QPointF fallback, QSizeF whole = {1, 1}) const;
    QColor color(const QString& key, const QColor& fallback) const;
    /// A colour or a gradient over `box`; see brushOf().
    QBrush brush(const QString& key, const QBrush& fallback, const QRectF& box) const;
    /// "a" is a colour, "a>b>c" a gradient downwards or along the layer's `angle`, and "radial:a>b" one outwards.
    QBrush brushOf(const QString& paint, const QRectF& box) const;

    /// The words and keys that nobody asked for.
    QStringList unused() const;

private:
    QString recipe_;
    QMap<QString, QString> properties_;
    mutable QStringList words_;
    mutable QSet<QString> asked_;
};

}  // namespace art
