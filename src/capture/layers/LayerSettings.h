#pragma once

#include "effects/AmEffect.h"

#include <QPointF>
#include <QVariantMap>

struct REKEffectInfo;

namespace capture {

/// Where a layer lies on the canvas, and the parameters of its effect. Points run from 0 to 1.
struct LayerSettings {
    float rotation = 0;  ///< Degrees.
    QPointF position{0.5, 0.5};
    float canvasScaleX = 1;
    float canvasScaleY = 1;
    float contentScaleX = 1;  ///< The zoom.
    float contentScaleY = 1;
    bool flipX = false;
    bool flipY = false;

    float radiusRatio = 0.5;
    int direction = 3;
    float scalar = 0.5;
    QPointF centerLocation{0.5, 0.5};

    bool isColorLocked = false;
    QPointF decolorPosition{0.5, 0.5};
    tag_ACOLOR decolorSelected;

    int tiltshiftType = 0;              ///< 0 band, 1 circle, 2 ellipse.
    AME_POS tiltshiftPosition{50, 50};  ///< In percent, as the radius is.
    int tiltshiftRadius = 30;
    int tiltshiftRollAngle = 0;

    int xyFlipForEffectKit = 0;  ///< The effect model's flip flag, for a picture that is being saved.

    bool operator==(const LayerSettings&) const = default;

    /// Radius, direction, scalar and centre.
    void resetShape(const REKEffectInfo& effect);
    void resetColorSplashAndTiltShift(const REKEffectInfo& effect);

    /// As a snapshot holds them. What is missing reads as 0.
    static LayerSettings fromDictionary(const QVariantMap& dictionary);
    QVariantMap toDictionary() const;
};

/// The hue class in the highest byte, then red, green and blue.
std::uint32_t packColor(tag_ACOLOR color);
tag_ACOLOR unpackColor(std::uint32_t packed);

}  // namespace capture

/// "red,green,blue,class" and "x,y". A text with another number of parts reads as zeros.
QString NSStringFromAColor(tag_ACOLOR color);
tag_ACOLOR AColorFromNSString(const QString& text);
QString NSStringFromAPos(AME_POS position);
AME_POS APosFromNSString(const QString& text);
