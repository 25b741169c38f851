#include "Layouts.h"

#include <numbers>

namespace choices {
namespace {

/// Multiples of one over this add up without rounding.
constexpr double kSteps = 1024;

struct Nest {
    int weight = 1;
    bool sideBySide = false;
    bool isBlank = false;
    std::vector<Nest> parts;
};

Nest parseNest(QStringView& text) {
    Nest nest;
    const bool weighted = !text.isEmpty() && text.front().isDigit();
    if (weighted) {
        nest.weight = text.front().digitValue();
        text = text.mid(1);
    }
    if (text.startsWith('_')) {
        nest.isBlank = true;
        text = text.mid(1);
        return nest;
    }
    nest.sideBySide = text.startsWith('[');
    if (!nest.sideBySide && !text.startsWith('(')) {
        if (!weighted)
            throw Error("A cell or a closing bracket is missing");
        return nest;
    }
    for (text = text.mid(1); !text.startsWith(nest.sideBySide ? ']' : ')'); text = text.trimmed())
        nest.parts.push_back(parseNest(text));
    text = text.mid(1);
    return nest;
}

void divide(const Nest& nest, const QRectF& area, std::vector<QRectF>& cells) {
    if (nest.parts.empty() && !nest.isBlank) {
        if (std::min(area.width(), area.height()) < RVStitchLayoutRes::kSmallestCell)
            throw Error("A cell is too small");
        cells.push_back(area);
    }
    double total = 0;
    for (const Nest& part : nest.parts)
        total += part.weight;
    const double length = nest.sideBySide ? area.width() : area.height();
    const auto place = [&](double weight) { return std::round(length * weight / total * kSteps) / kSteps; };

    double before = 0;
    for (const Nest& part : nest.parts) {
        const double start = place(before);
        before += part.weight;
        const double extent = place(before) - start;
        divide(part,
               nest.sideBySide ? QRectF(area.x() + start, area.y(), extent, area.height())
                               : QRectF(area.x(), area.y() + start, area.width(), extent),
               cells);
    }
}

using Slots = std::vector<RVStitchFreeLayoutGrid>;

constexpr double kMargin = 26;
/// A slot's box is a little lower than wide, so that upright photos take about as much room as the others.
constexpr double kBoxShape = 0.9;
/// Of a photo that lies on its side.
constexpr double kUsualShape = 0.75;

void addSlot(Slots& places, double x, double y, double side) {
    places.push_back({QPointF(x, y).toPoint(), QSizeF(side, side * kBoxShape).toSize()});
}

/// The middle of one of `count` things that together reach from `start` to `end`.
double spread(int index, int count, double extent, double start, double end) {
    return count == 1 ? (start + end) / 2 : start + extent / 2 + (end - start - extent) * index / (count - 1);
}

/// Rows of up to `across` photos, centred between `top` and the lower margin; the short row comes first.
void addRows(Slots& places, int count, int across, double top) {
    constexpr double kAir = 14;
    const int rows = (count + across - 1) / across;
    const QSizeF room(kFreeArea.width() - 2 * kMargin, kFreeArea.height() - kMargin - top);
    const double side = std::min(room.width() / across - kAir, (room.height() / rows - kAir) / kUsualShape);
    const double rowPitch = std::min(room.height() / rows, side * kBoxShape + kAir);
    for (int row = 0; row < rows; ++row) {
        const int inRow = row == 0 ? count - (rows - 1) * across : across;
        const double y = top + room.height() / 2 + rowPitch * (row - (rows - 1) / 2.0);
        for (int column = 0; column < inRow; ++column)
            addSlot(places, kFreeArea.width() / 2 + (side + kAir) * (column - (inRow - 1) / 2.0), y, side);
    }
}

void addRing(Slots& places, int count, double side) {
    const QPointF middle = QRectF({}, kFreeArea).center();
    const QPointF reach = count == 1 ? QPointF() : middle - QPointF(side / 2, side * kBoxShape / 2 + kMargin / 2);
    for (int index = 0; index < count; ++index) {
        const double angle =
            2 * std::numbers::pi * (index + (count % 2 == 0 ? 0.5 : 0)) / count - (count == 2 ? 1.2 : 0);
        addSlot(places, middle.x() + (reach.x() - kMargin / 2) * std::sin(angle),
                middle.y() - reach.y() * std::cos(angle), side);
    }
}

/// As large as lets that many photos overlap only a little.
double looseSide(int count) {
    constexpr double kSides[] = {470, 410, 345, 310, 280, 262, 246, 232};
    return kSides[count - 1];
}

Slots rows(int count) {
    Slots places;
    addRows(places, count, count > 3 ? 2 : 1, kMargin);
    return places;
}

Slots zigzag(int count) {
    const double side = looseSide(count);
    Slots places;
    for (int index = 0; index < count; ++index) {
        addSlot(places, spread(index % 2, std::min(count, 2), side, 1.5 * kMargin, kFreeArea.width() - 1.5 * kMargin),
                spread(index, count, side * kBoxShape, kMargin, kFreeArea.height() - kMargin), side);
    }
    return places;
}

/// One large photo over the others.
Slots lead(int count) {
    const double side = count > 7 ? 350 : 420;
    const double bottom = count == 1 ? kFreeArea.height() - kMargin : kMargin + side * kBoxShape;
    Slots places;
    addSlot(places, kFreeArea.width() / 2, (kMargin + bottom) / 2, side);
    if (count > 1)
        addRows(places, count - 1, count == 2 ? 1 : count == 3 || count == 5 ? 2 : 3, bottom);
    return places;
}

Slots ring(int count) {
    Slots places;
    addRing(places, count, looseSide(count) * 0.88);
    return places;
}

/// The last photo lies on top, in the middle of the others.
Slots centre(int count) {
    Slots places;
    if (count == 2)
        addSlot(places, kFreeArea.width() * 0.35, kFreeArea.height() * 0.2, looseSide(count) * 0.7);
    else
        addRing(places, count - 1, looseSide(count) * 0.84);
    addSlot(places, kFreeArea.width() / 2, kFreeArea.height() / 2, looseSide(count) * 1.05);
    return places;
}

}  // namespace

std::vector<QRectF> cellsOf(const QString& nest) {
    QStringView rest = nest;
    std::vector<QRectF> cells;
    divide(parseNest(rest), {0, 0, 1, 1}, cells);
    if (!rest.isEmpty())
        throw Error("There is more after the last bracket");
    return cells;
}

std::vector<RVStitchLayoutEditHandler> edgesOf(const std::vector<QRectF>& cells) {
    auto edges = RVStitchLayoutEditHandler::calcHandlers(cells);
    for (int index = 0; index < std::ssize(edges); ++index) {
        const RVStitchLayoutEditHandler& edge = edges[index];
        const QRectF& zone = edge.appressedZone;
        const bool reachesRim =
            edge.isHoriz() ? zone.left() == 0 || zone.right() == 1 : zone.top() == 0 || zone.bottom() == 1;
        if (reachesRim || edge.cellsBefore().size() != 1)
            continue;
        const int cell = *edge.cellsBefore().begin();
        for (RVStitchLayoutEditHandler& mover : edges) {
            if (mover.isHoriz() != edge.isHoriz() &&
                (mover.cellsBefore().contains(cell) || mover.cellsAfter().contains(cell)))
                mover.affectedHandlers.insert(index);
        }
    }
    return edges;
}

std::vector<RVStitchFreeLayoutGrid> slotsOf(const QString& arrangement, int count, double tiltDegrees) {
    static const std::map<QString, Slots (*)(int)> kArrangements{
        {"rows", rows}, {"zigzag", zigzag}, {"lead", lead}, {"ring", ring}, {"centre", centre}};
    // Uneven, so that the photos look tossed.
    constexpr double kTilts[] = {-0.7, 0.8, 0.45, -0.9, -0.4, 1, 0.6, -0.55};

    const auto found = kArrangements.find(arrangement);
    if (found == kArrangements.end())
        throw Error("There is no such arrangement");
    Slots places = found->second(count);
    for (int index = 0; index < count; ++index)
        places[index].angle = kTilts[index] * tiltDegrees / 180;
    return places;
}

}  // namespace choices
