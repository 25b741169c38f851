#include "collage/RVStitchLayoutEditHandler.h"

#include "platform/base/Text.h"

#include <cmath>

namespace {

using Handler = RVStitchLayoutEditHandler;

/// Cells that are less than this apart touch.
constexpr double kLargestGap = 0.01;
constexpr double kTolerance = 1e-5;

constexpr const char* kZoneKey = "appressedZone";
constexpr std::pair<const char*, std::set<int> Handler::*> kSets[] = {
    {"leftCells", &Handler::leftCells},
    {"rightCells", &Handler::rightCells},
    {"topCells", &Handler::topCells},
    {"bottomCells", &Handler::bottomCells},
    {"affectedHandlers", &Handler::affectedHandlers},
};

}  // namespace

bool collage::isAt(double coordinate, double place) {
    return std::abs(coordinate - place) <= kTolerance;
}

std::optional<QRectF> collage::sharedEdge(const QRectF& first, const QRectF& second) {
    const QRectF both(QPointF(std::min(first.left(), second.left()), std::min(first.top(), second.top())),
                      QPointF(std::max(first.right(), second.right()), std::max(first.bottom(), second.bottom())));
    const double gapX = both.width() - first.width() - second.width();
    const double gapY = both.height() - first.height() - second.height();
    const QRectF vertical(std::max(first.x(), second.x()), both.y(), 0, both.height());
    const QRectF horizontal(both.x(), std::max(first.y(), second.y()), both.width(), 0);
    const auto when = [](bool shared, const QRectF& edge) { return shared ? std::optional(edge) : std::nullopt; };

    if (first.width() == 0 && second.width() == 0)
        return when(isAt(first.x(), second.x()) && gapY <= kTolerance, vertical);
    if (first.height() == 0 && second.height() == 0)
        return when(isAt(first.y(), second.y()) && gapX <= kTolerance, horizontal);
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    if (std::abs(gapX) < kLargestGap)
        return when(gapY <= kTolerance, vertical);
    return when(std::abs(gapY) < kLargestGap && gapX <= kTolerance, horizontal);
}

Handler RVStitchLayoutEditHandler::fromDict(const QVariantMap& entry) {
    Handler handler;
    handler.appressedZone = base::rectFromText(entry[kZoneKey].toString());
    for (const auto& [key, set] : kSets) {
        for (const QVariant& index : entry[key].toList())
            (handler.*set).insert(index.toInt());
    }
    return handler;
}

QVariantMap RVStitchLayoutEditHandler::toDict() const {
    QVariantMap entry{{kZoneKey, base::toText(appressedZone)}};
    for (const auto& [key, set] : kSets) {
        if (!(this->*set).empty())
            entry[key] = QVariantList((this->*set).begin(), (this->*set).end());
    }
    return entry;
}

std::vector<Handler> RVStitchLayoutEditHandler::calcHandlers(const std::vector<QRectF>& grids) {
    std::vector<Handler> handlers;
    for (int first = 0; first < std::ssize(grids); ++first) {
        for (int second = first + 1; second < std::ssize(grids); ++second) {
            const auto zone = collage::sharedEdge(grids[first], grids[second]);
            if (!zone)
                continue;
            Handler& handler = handlers.emplace_back();
            handler.appressedZone = *zone;
            if (handler.isHoriz()) {
                const bool firstIsAbove = grids[first].y() < zone->y();
                handler.topCells = {firstIsAbove ? first : second};
                handler.bottomCells = {firstIsAbove ? second : first};
            } else {
                const bool firstIsLeft = grids[first].x() < zone->x();
                handler.leftCells = {firstIsLeft ? first : second};
                handler.rightCells = {firstIsLeft ? second : first};
            }
        }
    }

    for (int kept = 0; kept < std::ssize(handlers); ++kept) {
        for (int other = kept + 1; other < std::ssize(handlers); ++other) {
            if (handlers[kept].absorb(handlers[other])) {
                handlers.erase(handlers.begin() + other);
                // The longer edge may now reach a piece that it did not before.
                other = kept;
            }
        }
    }
    return handlers;
}

bool RVStitchLayoutEditHandler::absorb(const Handler& other) {
    const auto zone = collage::sharedEdge(appressedZone, other.appressedZone);
    if (!zone)
        return false;
    appressedZone = *zone;
    for (const auto& [key, set] : kSets)
        (this->*set).insert((other.*set).begin(), (other.*set).end());
    return true;
}
