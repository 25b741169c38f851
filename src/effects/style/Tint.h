#pragma once

#include "effects/pixels/Pixel.h"

namespace effects {

/// How far each channel moves towards mid-grey, in 1/128.
using Tint = Pixel;

inline constexpr Tint kPurpleGreen{58, 15, 34};
inline constexpr Tint kBrownGreen{14, 24, 63};
inline constexpr Tint kBrownGray{21, 59, 79};
inline constexpr Tint kBlueGreen{75, 46, 17};

inline constexpr auto tinted = [](int value, int strength) { return value - ((value * strength) >> 7) + strength; };

}  // namespace effects
