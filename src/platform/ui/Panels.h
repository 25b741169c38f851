#pragma once

#include "platform/ui/View.h"

/// The look that form sheets, alerts, action sheets and popovers share.
namespace ui::panels {

inline constexpr double kFadeDuration = 0.2;
/// Over what a panel keeps the taps from: dim enough that nothing under it looks ready.
inline constexpr QColor kBackdropColor{0, 0, 0, 130};

/// Dims an area and swallows its touches. It follows its superview's size.
std::shared_ptr<View> makeBackdrop(const QRectF& frame);

/// A rounded panel that stays in the middle of its parent.
std::shared_ptr<View> addCard(View& parent, QSizeF size);

/// Adds a view to the key window's overlay, fading it in.
void showInOverlay(const std::shared_ptr<View>& view, bool animated);

/// Removes a view at once, and leaves a picture of it to fade.
void fadeOut(View& view, bool animated);

}  // namespace ui::panels
