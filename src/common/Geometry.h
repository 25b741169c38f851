#pragma once

#include <QLineF>

/// A position on the earth, in degrees.
struct RVCoordinate2D {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const RVCoordinate2D&) const = default;
};

constexpr RVCoordinate2D RVCoordinate2DMake(double latitude, double longitude) {
    return {latitude, longitude};
}

inline double distanceBetweenPoints(QPointF first, QPointF second) {
    return QLineF(first, second).length();
}
