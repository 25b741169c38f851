#pragma once

#include "common/DeviceInfo.h"
#include "platform/ui/Bars.h"

/// The edit screen from top to bottom: navigation bar, photo, row of choices, tool buttons. It is always portrait.
namespace editor {

inline constexpr QRectF kScreen{0, 0, common::screenH(), common::screenW()};
inline constexpr double kRowHeight = 100;
inline constexpr double kToolBarHeight = 88;

inline constexpr QRectF kDisplayArea = kScreen.adjusted(0, ui::kBarHeight, 0, -kRowHeight - kToolBarHeight);
inline constexpr QRectF kImageBox = kDisplayArea.adjusted(8, 8, -8, -8);
/// Its row lies along its bottom edge; the category list and the slider reach up over the photo.
inline constexpr QRectF kAccessoryBar = kScreen.adjusted(0, 0, 0, -kToolBarHeight);
inline constexpr QRectF kRow{0, kDisplayArea.bottom(), kScreen.width(), kRowHeight};
inline constexpr QRectF kToolBar{0, kRow.bottom(), kScreen.width(), kToolBarHeight};

}  // namespace editor
