#pragma once

#include <QString>

// What the media session announces about a capture, on any thread. The user info is the capture's info dictionary.
inline const QString kRMKMediaSessionPhotoDidCapturedNotification =
    QStringLiteral("RMKMediaSessionPhotoDidCapturedNotification");
inline const QString kRMKMediaSessionPhotoDidFinishedNotification =
    QStringLiteral("RMKMediaSessionPhotoDidFinishedNotification");
inline const QString kRMKMediaSessionPhotoDidFailedNotification =
    QStringLiteral("RMKMediaSessionPhotoDidFailedNotification");
inline const QString kRMKMediaSessionVideoDidFinishedNotification =
    QStringLiteral("RMKMediaSessionVideoDidFinishedNotification");
inline const QString kRMKMediaSessionVideoDidFailedNotification =
    QStringLiteral("RMKMediaSessionVideoDidFailedNotification");

/// The entry of the info dictionary that belongs to the caller: a map that the session carries through unread.
inline const QString kRMKMediaSessionPropertyReservedDictionary =
    QStringLiteral("RMKMediaSessionPropertyReservedDictionary");
/// In that map, the id of the capture's media record as a decimal text.
inline const QString kReservedItemIDKey = QStringLiteral("ItemID");
