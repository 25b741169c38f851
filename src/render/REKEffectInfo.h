#pragma once

#include "effects/AmEffect.h"
#include "platform/base/Archive.h"

#include <QPointF>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace render {

/// The bits of an effect's parameter mask. Most are also the CPU library's parameter types.
enum Parameter : uint32_t {
    Scalar = kAmeScalar,
    RadiusRatio = kAmeRadius,
    Center = kAmeCenter,
    Direction = kAmeDirection,
    DecolorPosition = kAmeDecolorPos,
    DecolorColor = kAmeDecolorColor,
    TiltShiftPosition = kAmeTiltPosition,
    TiltShiftRadius = kAmeTiltRadius,
    TiltShiftRollAngle = kAmeTiltAngle,
    TiltShiftShape = kAmeTiltShape,
    Zoom = 0x2000,
    Reserved = 0x4000,  ///< Carried in some masks; nothing tests it.
};

/// The picture as it is.
inline constexpr int kNoEffectID = 0;

}  // namespace render

/// The description of one effect: an entry of the bundle's effects list.
struct REKEffectInfo {
    static constexpr uint32_t kUnsetID = 0xFFFFFFFF;

    REKEffectInfo() = default;
    /// In both, whatever is missing reads as 0, false or empty, and not as the defaults below.
    explicit REKEffectInfo(const QVariantMap& dictionary);
    explicit REKEffectInfo(const base::Archive& archive);
    base::Archive archive() const;

    /// The parameters that the effect takes, as render::Parameter bits.
    uint32_t supportedFlags() const;
    float defaultRadiusRatio() const;
    int defaultDirection() const;
    float defaultScalar() const;
    QPointF defaultCenterLocation() const;
    AME_DECOLOR_INFO defaultDecolorInfo() const;
    AME_TILTSHIFT_INFO defaultTiltShiftInfo() const;

    bool operator==(const REKEffectInfo&) const = default;

    uint32_t effectID = kUnsetID;
    QString name;         ///< Selects the code that fills the shader's uniforms.
    QString displayName;  ///< A key of the string tables.
    QString icon;
    bool enabled = false;
    int source = 0;
    bool supportedRealTime = false;
    int lowestHandwareSpec = 3;
    float lowestRate = 0;
    float highestRate = 0;
    bool supportedGPU = false;
    QString shaderName;
    QStringList uniformLocNames;
    QStringList textureImageNames;  ///< Bundle pictures, or texture-cache keys that end in ".key".
    QStringList textureLocNames;
    bool supportedCPU = false;
    QStringList additionImages;
};

using REKEffectInfoPtr = std::shared_ptr<const REKEffectInfo>;
