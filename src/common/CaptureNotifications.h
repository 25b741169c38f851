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

// Beside the failure itself, when there was something to save and the disk did not take it. No user info.
inline const QString kPhotoNotWrittenNotification = QStringLiteral("PhotoNotWrittenNotification");
/// Instead, when the deferred save keeps the photo for the next run. No user info.
inline const QString kPhotoPostponedNotification = QStringLiteral("PhotoPostponedNotification");
inline const QString kMovieNotWrittenNotification = QStringLiteral("MovieNotWrittenNotification");
/// On the main thread, once, when the disk has filled up under a recording. The movie takes nothing more, and what it
/// has is kept when the recording is stopped. No user info.
inline const QString kMovieOutOfRoomNotification = QStringLiteral("MovieOutOfRoomNotification");

/// The entry of the info dictionary that belongs to the caller: a map that the session carries through unread.
inline const QString kRMKMediaSessionPropertyReservedDictionary =
    QStringLiteral("RMKMediaSessionPropertyReservedDictionary");
/// In that map, the id of the capture's media record as a decimal text.
inline const QString kReservedItemIDKey = QStringLiteral("ItemID");

/// An output could not get its pictures. The user info describes the error.
inline const QString kRMKMediaSessionDidFailedNotification = QStringLiteral("RMKMediaSessionDidFailedNotification");

/// The camera's frames have a new size. Posted on the main thread while the render lock is held.
inline const QString kRMKMediaSessionNewFrameSizeDidReceivedNotification =
    QStringLiteral("MediaSessionNewFrameSizeDidReceivedNotification");

/// Posted on the main thread after every frame, while the camera layer is asked for exposure data or the colour.
/// With exposure data on, four in five have an empty user info.
inline const QString kRMKMediaSessionISOAndColorInfoDidReceivedNotification =
    QStringLiteral("RMKMediaSessionISOAndColorInfoDidReceivedNotification");
/// A QVariantList of numbers.
inline const QString kRMKImagePropertyExifISOSpeedRatings = QStringLiteral("RMKImagePropertyExifISOSpeedRatings");
inline const QString kRMKImagePropertyExifFNumber = QStringLiteral("RMKImagePropertyExifFNumber");
inline const QString kRMKImagePropertyExifFocalLength = QStringLiteral("RMKImagePropertyExifFocalLength");
inline const QString kRMKImagePropertyExifExposureTime = QStringLiteral("RMKImagePropertyExifExposureTime");
/// Unsigned: the hue class in the highest byte, then red, green and blue.
inline const QString kRMKImagePropertyDecolorSelected = QStringLiteral("RMKImagePropertyDecolorSelected");

/// Posted on a background thread after every analysed frame, also when it shows no face.
inline const QString kRMKMediaSessionFaceDetectRectDidReceivedNotification =
    QStringLiteral("RMKMediaSessionFaceDetectRectDidReceivedNotification");
/// A QVariantList of QRectF, from 0 to 1.
inline const QString kRMKImagePropertyFaceRects = QStringLiteral("RMKImagePropertyFaceRects");
/// A QByteArray with one level for each rectangle; 0 is no smile.
inline const QString kRMKImagePropertySmileLevels = QStringLiteral("RMKImagePropertySmileLevels");
