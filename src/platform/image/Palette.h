#pragma once

#include <QColor>

/// The colours of the interface. The art manifests know them by the same names: "ground", "panel", ...
namespace palette {

inline constexpr QColor kGround{0x11, 0x13, 0x16};      ///< Behind everything.
inline constexpr QColor kPanel{0x1D, 0x20, 0x25};       ///< Bars, sheets and rows.
inline constexpr QColor kRaised{0x2B, 0x2F, 0x36};      ///< Buttons and fields on a panel.
inline constexpr QColor kPressed{0x41, 0x47, 0x51};     ///< The same under a finger.
inline constexpr QColor kLine{0x36, 0x3B, 0x43};        ///< Separators, outlines and tracks.
inline constexpr QColor kText{0xFF, 0xFF, 0xFF};        ///< Text and icons.
inline constexpr QColor kMuted{0xA0, 0xA7, 0xB2};       ///< Secondary text.
inline constexpr QColor kDisabled{0x62, 0x68, 0x72};    ///< What cannot be used now.
inline constexpr QColor kAccent{0xFF, 0xB0, 0x2E};      ///< What is selected or primary.
inline constexpr QColor kOnAccent{0x1A, 0x13, 0x05};    ///< Text and icons on the accent.
inline constexpr QColor kDanger{0xF0, 0x44, 0x38};      ///< Only for recording and deleting.
inline constexpr QColor kPaper{0xF3, 0xF4, 0xF6};       ///< Under text that a screen fixes as dark.
inline constexpr QColor kScrim{0x11, 0x13, 0x16, 170};  ///< Between a photograph and the controls over it.

}  // namespace palette
