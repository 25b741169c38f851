#pragma once

#include <QString>

// Between the camera's controls and its modes; all on the main thread, and without a sender.

/// To the picker button: the effect has changed. Its name, a key of the string tables, is under kItemNameKey.
inline const QString kItemNameChangeNotification = QStringLiteral("ItemNameChangeNotification");
inline const QString kItemNameKey = QStringLiteral("ItemNameKey");

/// From the top bar: one of its lists has opened.
inline const QString kShowMoreInfoNotify = QStringLiteral("ShowMoreInfoNotify");
/// From the top bar, with the number of the chosen item under kChosenItemKey.
inline const QString kTiltShiftModeChanged = QStringLiteral("TiltShiftModeChanged");
inline const QString kColorSplashModeChanged = QStringLiteral("ColorSplashModeChanged");
inline const QString kChosenItemKey = QStringLiteral("Item");
/// From the top bar, after it has changed `colorSplashLocked` in the settings.
inline const QString kColorSplashLockStatusChanged = QStringLiteral("ColorSplashLockStatusChanged");
