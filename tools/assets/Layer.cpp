#include "assets/Layer.h"

#include "platform/image/Palette.h"

#include <QLineF>
#include <QRegularExpression>
#include <QTransform>

namespace art {

QColor parseColor(const QString& text) {
    using namespace palette;
    static const QMap<QString, QColor> named{{"ground", kGround},  {"panel", kPanel},
                                             {"raised", kRaised},  {"pressed", kPressed},
                                             {"line", kLine},      {"text", kText},
                                             {"muted", kMuted},    {"disabled", kDisabled},
                                             {"accent", kAccent},  {"onAccent", kOnAccent},
                                             {"danger", kDanger},  {"paper", kPaper},
                                             {"scrim", kScrim},    {"clear", Qt::transparent},
                                             {"white", Qt::white}, {"black", Qt::black}};
    const QString name = text.section('/', 0, 0);
    QColor color = name.startsWith('#') ? QColor(name) : named.value(name);
    if (!color.isValid())
        throw Error("unknown colour \"" + name + '"');
    if (text.contains('/'))
        color.setAlphaF(float(parseLength(text.section('/', 1)) / 100));
    return color;
}

double parseLength(const QString& text, double whole) {
    const bool isShare = text.endsWith('%');
    bool ok = false;
    const double value = (isShare ? text.chopped(1) : text).toDouble(&ok);
    if (!ok)
        throw Error('"' + text + "\" is not a number");
    return isShare ? value * whole / 100 : value;
}

QSizeF parseSize(const QString& text, QSizeF whole) {
    if (text.contains('x'))
        return {parseLength(text.section('x', 0, 0), whole.width()), parseLength(text.section('x', 1), whole.height())};
    const double side = parseLength(text, std::min(whole.width(), whole.height()));
    return {side, side};
}

Layer::Layer(const QStringList& tokens) : recipe_(tokens.value(0)) {
    static const QRegularExpression property(R"(^(\w+)=(.*)$)");
    const auto unquoted = [](QString text) { return text.remove('"'); };
    for (const QString& token : tokens.mid(1)) {
        if (const auto match = property.match(token); match.hasMatch())
            properties_[match.captured(1)] = unquoted(match.captured(2));
        else
            words_.append(unquoted(token));
    }
}

QString Layer::word() const {
    if (words_.isEmpty())
        throw Error(recipe_ + " needs one more word");
    return words_.takeFirst();
}

QString Layer::word(const QString& fallback) const {
    return words_.isEmpty() ? fallback : word();
}

bool Layer::flag(const QString& name) const {
    return words_.removeOne(name);
}

QString Layer::text(const QString& key, const QString& fallback) const {
    asked_.insert(key);
    return properties_.value(key, fallback);
}

double Layer::number(const QString& key, double fallback, double whole) const {
    return has(key) ? parseLength(text(key), whole) : fallback;
}

QList<double> Layer::numbers(const QString& key, QSizeF whole) const {
    QList<double> values;
    for (const QString& part : text(key).replace(',', ' ').split(' ', Qt::SkipEmptyParts))
        values.append(parseLength(part, values.size() % 2 ? whole.height() : whole.width()));
    return values;
}

QPointF Layer::point(const QString& key, QPointF fallback, QSizeF whole) const {
    if (!has(key))
        return fallback;
    const QList<double> values = numbers(key, whole);
    if (values.size() != 2)
        throw Error(key + " needs two numbers");
    return {values[0], values[1]};
}

QColor Layer::color(const QString& key, const QColor& fallback) const {
    return has(key) ? parseColor(text(key)) : fallback;
}

QBrush Layer::brush(const QString& key, const QBrush& fallback, const QRectF& box) const {
    return has(key) ? brushOf(text(key), box) : fallback;
}

QBrush Layer::brushOf(const QString& paint, const QRectF& box) const {
    const QStringList colors = paint.section(':', -1).split('>');
    if (colors.size() == 1)
        return parseColor(paint);

    // The gradient is laid out in a unit square, which the brush's transform puts on the box.
    const QPointF centre(0.5, 0.5);
    const QPointF direction = QLineF::fromPolar(1, -number("angle", 90)).p2();
    const QPointF reach = direction * (std::abs(direction.x()) + std::abs(direction.y())) / 2;
    QGradient gradient = paint.startsWith("radial:") ? QGradient(QRadialGradient(centre, 0.5))
                                                     : QGradient(QLinearGradient(centre - reach, centre + reach));
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(double(i) / double(colors.size() - 1), parseColor(colors[i]));
    QBrush result(gradient);
    result.setTransform(QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()));
    return result;
}

QStringList Layer::unused() const {
    QStringList keys = properties_.keys();
    keys.removeIf([this](const QString& key) { return asked_.contains(key); });
    return words_ + keys;
}

}  // namespace art
