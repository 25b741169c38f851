#pragma once

#include "common/CaptureNotifications.h"

// The info dictionary of a capture holds one of these two, and the caller's reserved dictionary.
inline const QString kRMKMediaSessionPropertyPhotoDictionary = QStringLiteral("RMKMediaSessionPropertyPhotoDictionary");
inline const QString kRMKMediaSessionPropertyVideoDictionary = QStringLiteral("RMKMediaSessionPropertyVideoDictionary");

// In both.
/// A photo's name in Documents/DCIM, or a movie's full path.
inline const QString kRMKMediaSessionPropertyFilePath = QStringLiteral("RMKMediaSessionPropertyFilePath");
/// Where the file is written until it is whole, to take its name then: a place on the same disk that is the capture's
/// alone, as whatever lies there is overwritten. A photo's path is relative to the Library folder, as the save queue
/// keeps it; a movie's is a full path. Without it, nothing is written.
inline const QString kRMKMediaSessionPropertyPartialFilePath = QStringLiteral("RMKMediaSessionPropertyPartialFilePath");
/// 1, the default, is the large size.
inline const QString kRMKMediaSessionPropertyQualityType = QStringLiteral("RMKMediaSessionPropertyQualityType");
/// A device::Orientation as an int; 3 by default.
inline const QString kRMKMediaSessionPropertyOrientation = QStringLiteral("RMKMediaSessionPropertyOrientation");
inline const QString kRMKMediaSessionPropertyLatitude = QStringLiteral("RMKMediaSessionPropertyLatitude");
inline const QString kRMKMediaSessionPropertyLongtitude = QStringLiteral("RMKMediaSessionPropertyLongtitude");
inline const QString kRMKMediaSessionPropertyAuthor = QStringLiteral("RMKMediaSessionPropertyAuthor");

// In the photo dictionary.
/// The text to stamp on the picture: digits, "." and "/".
inline const QString kRMKMediaSessionPropertyPhotoDateCreated =
    QStringLiteral("RMKMediaSessionPropertyPhotoDateCreated");
inline const QString kRMKMediaSessionPropertyPhotoFlipForFrontCamera =
    QStringLiteral("RMKMediaSessionPropertyPhotoFlipForFrontCamera");
inline const QString kRMKMediaSessionPropertyPhotoOptimizedForiPhone4S =
    QStringLiteral("RMKMediaSessionPropertyPhotoOptimizedForiPhone4S");
inline const QString kRMKMedisSessionPropertyPhotoEffectIDsAttached =
    QStringLiteral("RMKMedisSessionPropertyPhotoEffectIDsAttached");
/// A size text: the size of a panorama's progress pictures, in points.
inline const QString kRMKMediaSessionPropertyThumbSize = QStringLiteral("kRMKMediaSessionPropertyThumbSize");

// In the video dictionary.
/// Track bits: 1 video, 2 audio.
inline const QString kRMKMediaSessionPropertyVideoType = QStringLiteral("RMKMediaSessionPropertyVideoType");
inline const QString kRMKMediaSessionPropertyVideoDegree = QStringLiteral("RMKMediaSessionPropertyVideoDegree");
inline const QString kRMKMediaSessionPropertyVideoFlipX = QStringLiteral("RMKMediaSessionPropertyVideoFlipX");
inline const QString kRMKMediaSessionPropertyVideoFlipY = QStringLiteral("RMKMediaSessionPropertyVideoFlipY");
