#pragma once

#include <QDateTime>
#include <QVariantMap>

#include <optional>

namespace image {

/// What a picture file says about itself. The keys are the tag names of the EXIF standard, those of `gps` without
/// their "GPS". A value is a text, a whole number, a double (for a fraction), a list of numbers, or bytes.
/// Latitude and longitude are doubles in degrees, the GPS time is a text "HH:mm:ss.SSSSSS", the altitude's reference
/// a number or its text, and the maker note a text: a camera's binary note would not survive being written again.
struct Metadata {
    QVariantMap tiff;
    QVariantMap exif;
    QVariantMap gps;

    struct Position {
        double latitude = 0;
        double longitude = 0;
    };

    bool isEmpty() const { return tiff.isEmpty() && exif.isEmpty() && gps.isEmpty(); }
    /// When the picture was taken, in local time; invalid when the file does not say.
    QDateTime dateTaken() const;
    /// Signed degrees.
    std::optional<Position> position() const;
};

namespace tag {

// TIFF
inline const QString kMake = QStringLiteral("Make");
inline const QString kModel = QStringLiteral("Model");
inline const QString kSoftware = QStringLiteral("Software");
inline const QString kDateTime = QStringLiteral("DateTime");
inline const QString kOrientation = QStringLiteral("Orientation");
// EXIF
inline const QString kDateTimeOriginal = QStringLiteral("DateTimeOriginal");
inline const QString kDateTimeDigitized = QStringLiteral("DateTimeDigitized");
inline const QString kMakerNote = QStringLiteral("MakerNote");
inline const QString kIsoSpeedRatings = QStringLiteral("ISOSpeedRatings");
inline const QString kPixelXDimension = QStringLiteral("PixelXDimension");
inline const QString kPixelYDimension = QStringLiteral("PixelYDimension");
// GPS
inline const QString kLatitude = QStringLiteral("Latitude");
inline const QString kLatitudeRef = QStringLiteral("LatitudeRef");
inline const QString kLongitude = QStringLiteral("Longitude");
inline const QString kLongitudeRef = QStringLiteral("LongitudeRef");
inline const QString kAltitude = QStringLiteral("Altitude");
inline const QString kAltitudeRef = QStringLiteral("AltitudeRef");
inline const QString kTimeStamp = QStringLiteral("TimeStamp");
inline const QString kDateStamp = QStringLiteral("DateStamp");
inline const QString kSpeed = QStringLiteral("Speed");
inline const QString kSpeedRef = QStringLiteral("SpeedRef");
inline const QString kTrack = QStringLiteral("Track");
inline const QString kTrackRef = QStringLiteral("TrackRef");

}  // namespace tag

/// A moment as the TIFF and EXIF dates have it: "yyyy:MM:dd HH:mm:ss", in local time.
QString exifDateText(const QDateTime& moment);

/// Empty when the file cannot be read or is no picture; a picture without tags gives empty maps.
std::optional<Metadata> metadataOfFile(const QString& path);
std::optional<Metadata> metadataOfData(const QByteArray& data);

/// A JPEG or PNG with its tags replaced. Unknown tags and unfit values are left out. The EXIF pixel size is the stored
/// picture's, and a JPEG also gets the tags that a standard reader requires (versions, colour space, resolution) where
/// `metadata` has none; its JFIF header then gives the same resolution. Empty on failure.
QByteArray withMetadata(const QByteArray& encoded, const Metadata& metadata);

}  // namespace image
