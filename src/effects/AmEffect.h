#pragma once

// The CPU effect library: numbered effects that work in place on 32-bit BGRA pictures. Filters are ids 1-157, warps
// 1025-1055 and merges, which take a second picture, 2049-2223.

#include <cstdint>
#include <memory>

enum AmeStatus : int {
    kAmeOk = 0,
    kAmeFailed = -1,
    kAmeBadId = -2,
    kAmeNoWorkBuffer = -2,  ///< What the enhancement, black-and-white and HDR looks answer without memory.
    kAmeBadImage = -3,
    kAmeOutOfRange = -3,
    kAmeRefused = -4,
    kAmeBadInstance = -5,
    kAmeNoMemory = -6,
};

/// The parameter types of SetAmEffect, each with the record that its value points to. Places are in percent.
enum AmeParam : unsigned {
    kAmeScalar = 0x1,            ///< int
    kAmeRadius = 0x2,            ///< int
    kAmeCenter = 0x4,            ///< AME_POS
    kAmeRect = 0x8,              ///< AME_RECT
    kAmeColor = 0x10,            ///< AME_PIXEL
    kAmeDirection = 0x20,        ///< int, 0-3
    kAmeDecolorPos = 0x40,       ///< AME_FLOATPOS
    kAmeDecolorColor = 0x80,     ///< tag_ACOLOR
    kAmeTiltPosition = 0x100,    ///< AME_POS
    kAmeTiltRadius = 0x200,      ///< int
    kAmeTiltAngle = 0x400,       ///< int, degrees
    kAmeTiltShape = 0x800,       ///< int: 0 band, 1 circle, 2 ellipse
    kAmeFocusPosition = 0x1000,  ///< AME_POS
    kAmeTiltRatio = 0x8000,      ///< float
};

/// Describes pixels that the caller owns. `aSize`, here and in the other records, is a tag and not a size.
struct AME_IMAGE {
    static constexpr int kTag = 28;

    int aSize = kTag;
    int aWidth = 0;
    int aHeight = 0;
    int aBitCount = 32;
    int aLineBytes = 0;  ///< 4 * aWidth
    int aSizeImage = 0;  ///< aLineBytes * aHeight
    std::uint8_t* aImage = nullptr;

    /// The record of 4-byte-aligned BGRA pixels whose rows follow one another directly.
    static AME_IMAGE of(void* pixels, int width, int height) {
        return {kTag, width, height, 32, 4 * width, 4 * width * height, static_cast<std::uint8_t*>(pixels)};
    }
};

struct AME_POS {
    int aX = 0;
    int aY = 0;
    bool operator==(const AME_POS&) const = default;
};

struct AME_FLOATPOS {
    float aX = 0;
    float aY = 0;
    bool operator==(const AME_FLOATPOS&) const = default;
};

struct AME_RECT {
    int aX = 0;
    int aY = 0;
    int aWidth = 0;
    int aHeight = 0;
    bool operator==(const AME_RECT&) const = default;
};

struct AME_PIXEL {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;
    bool operator==(const AME_PIXEL&) const = default;
};

enum AmeHueClass : std::uint8_t {
    kAmeRed,
    kAmeOrange,
    kAmeYellow,
    kAmeGreen,
    kAmeCyan,
    kAmeBlue,
    kAmePurple,
    kAmeGrey
};

/// A picked colour.
struct tag_ACOLOR {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t colorID = 0;  ///< An AmeHueClass; anything higher is grey too.
    bool operator==(const tag_ACOLOR&) const = default;
};

/// The colour that "keep colour" and "remove colour" act on.
struct AME_DECOLOR_INFO {
    int aSize = 20;
    AME_FLOATPOS aDecolorPos{50, 50};
    tag_ACOLOR aDecolorColor;
    int aIsUsePosition = 1;  ///< Picks the colour at the position on every run, and ignores aDecolorColor.
    bool operator==(const AME_DECOLOR_INFO&) const = default;
};

/// The sharp zone of a tilt-shift.
struct AME_TILTSHIFT_INFO {
    int aSize = 28;
    AME_POS aFocusPos{50, 50};
    int aFocusR = 30;
    int aRollAngle = 0;
    int aIsUseCircle = 0;       ///< 0 band, 1 circle, 2 ellipse
    float aYxAxisLenRatio = 0;  ///< Height over width of the ellipse.
    bool operator==(const AME_TILTSHIFT_INFO&) const = default;
};

/// One effect with its parameters and with what it keeps from run to run. For one thread at a time.
struct AME_INST;

/// Leaves `*out` alone on failure.
int CreateAmEffect(AME_INST** out, int id);
/// `type` is one AmeParam. Changes nothing on failure; kAmeRefused when the effect does not take that type.
int SetAmEffect(AME_INST* inst, unsigned type, const void* value);
/// Runs the effect in place. Merges other than 2049 read `merge`, which has the size of `image`. Keep and remove
/// colour (63, 75) report the colour that they used in `outColor`. An id without a function gives kAmeFailed.
int ExcuteAmEffect(AME_INST* inst, AME_IMAGE* image, const AME_IMAGE* merge = nullptr, tag_ACOLOR* outColor = nullptr);
int ReleaseAmEffect(AME_INST* inst);
/// kAmeOk or kAmeBadImage.
int CheckAImage(const AME_IMAGE* image);

namespace effects {

struct IdRange {
    int first;
    int last;
    constexpr bool contains(int id) const { return id >= first && id <= last; }
};

inline constexpr IdRange kFilterIds{1, 157};
inline constexpr IdRange kWarpIds{1025, 1055};
inline constexpr IdRange kMergeIds{2049, 2223};

/// The effects that are set up or run unlike their neighbours.
enum SpecialId : int {
    kKeepColorId = 63,
    kPhotoWithSketchId = 66,
    kRemoveColorId = 75,
    kTiltShiftId = 1041,
    kTiltShiftRectId = 1049,
    kTiltShiftRingId = 1050,
    kMergeColorId = 2049,
    kXSketchAId = 2192,
    kXSketchBId = 2193,
    kPictureInPictureId = 2195,
    kFocusColorId = 2200,
};

struct InstanceReleaser {
    void operator()(AME_INST* inst) const { ReleaseAmEffect(inst); }
};
using Instance = std::unique_ptr<AME_INST, InstanceReleaser>;

/// CreateAmEffect with an owner. Null on failure.
Instance createInstance(int id);

}  // namespace effects
