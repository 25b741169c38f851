#pragma once

#include <QColor>

/// The greys of the account list and the choosers.
namespace share {

inline constexpr QColor kAccountGround{54, 54, 54};
inline constexpr QColor kAccountOutline{97, 97, 97};
inline constexpr QColor kChooserGround{50, 50, 50};
inline constexpr QColor kSecondaryText{192, 192, 192};

}  // namespace share
