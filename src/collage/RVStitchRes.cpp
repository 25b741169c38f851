#include "collage/RVStitchRes.h"

#include "platform/base/Log.h"

#include <algorithm>

QColor collage::colorFromText(const QString& text) {
    const QStringList pieces = text.mid(1, text.size() - 2).split(',');
    if (pieces.size() < 3)
        return Qt::transparent;
    const auto component = [&](int index) {
        return index < pieces.size() ? int(std::clamp<qint64>(base::leadingInteger(pieces[index]), 0, 255)) : 255;
    };
    return {component(0), component(1), component(2), component(3)};
}

RVStitchRes::RVStitchRes(const QVariantMap& entry) : icon(entry["icon"].toString()) {}

QString RVStitchRes::onIcon() const {
    return QString(icon).replace(".png", "On.png");
}

RVStitchFrameRes::RVStitchFrameRes(const QVariantMap& entry)
    : RVStitchRes(entry), frameImagePath(entry["image"].toString()) {}

RVStitchPatternRes::RVStitchPatternRes(const QVariantMap& entry)
    : RVStitchRes(entry), patternImage(entry["image"].toString()) {}

RVStitchColorRes::RVStitchColorRes(const QVariantMap& entry)
    : RVStitchRes(entry), color(collage::colorFromText(entry["color"].toString())) {}

RVStitchSizeRes::RVStitchSizeRes(const QVariantMap& entry)
    : RVStitchRes(entry), size(base::sizeFromText(entry["size"].toString()).toSize()) {}

RVStitchBGCombinationRes::RVStitchBGCombinationRes(const QVariantMap& entry)
    : RVStitchRes(entry), frameID(entry["frame"].toInt()), patternID(entry["style"].toInt()),
      colorID(entry["color"].toInt()) {}

RVStitchLayoutRes::RVStitchLayoutRes(const QVariantMap& entry) : RVStitchRes(entry) {
    for (const QVariant& grid : entry["grids"].toList())
        grids.push_back(base::rectFromText(grid.toString()));
    for (const QVariant& handler : entry["editHandlers"].toList())
        edgeEditHandlers.push_back(RVStitchLayoutEditHandler::fromDict(handler.toMap()));

    const auto exists = [this](int cell) { return cell >= 0 && cell < cellCount(); };
    const auto isSound = [&](const RVStitchLayoutEditHandler& edge) {
        return std::ranges::all_of(edge.cellsBefore(), exists) && std::ranges::all_of(edge.cellsAfter(), exists);
    };
    if (!std::ranges::all_of(edgeEditHandlers, isSound)) {
        base::logWarning("An edge of the collage layout %@ names a cell that does not exist", icon);
        edgeEditHandlers.clear();
    }
}

void RVStitchLayoutRes::moveEdge(int edge, QPointF offset) {
    RVStitchLayoutEditHandler& handler = edgeEditHandlers.at(edge);
    const bool horizontal = handler.isHoriz();
    const double wanted = horizontal ? offset.y() : offset.x();

    double distance = std::abs(wanted);
    for (const int cell : wanted > 0 ? handler.cellsAfter() : handler.cellsBefore()) {
        const double extent = horizontal ? grids[cell].height() : grids[cell].width();
        distance = std::min(distance, std::max(extent - kSmallestCell, 0.0));
    }
    distance = std::copysign(distance, wanted);
    const QPointF move = horizontal ? QPointF(0, distance) : QPointF(distance, 0);

    handler.curOffset += move;
    for (const int cell : handler.cellsBefore())
        grids[cell].adjust(0, 0, move.x(), move.y());
    for (const int cell : handler.cellsAfter())
        grids[cell].adjust(move.x(), move.y(), 0, 0);
}

RVStitchFreeLayoutGrid RVStitchFreeLayoutGrid::fromText(const QString& text) {
    const QRectF slot = base::rectFromText(text.section('|', 0, 0));
    return {slot.topLeft(), slot.size(), base::leadingReal(text.section('|', 1))};
}

RVStitchFreeLayoutRes::RVStitchFreeLayoutRes(const QVariantMap& entry) : RVStitchRes(entry) {
    for (const QVariant& grid : entry["grids"].toList())
        grids.push_back(RVStitchFreeLayoutGrid::fromText(grid.toString()));
}
