#include "capture/outputs/RMKImageProperties.h"

using namespace image::tag;

namespace {

constexpr double kKilometresAnHourPerMetreASecond = 3.6;
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

/// A number that is stored without its sign, beside a letter or digit that stands for it.
struct SignedTag {
    QString value;
    QString reference;
    QString positive;
    QString negative;

    void write(QVariantMap& gps, double number) const {
        if (std::isnan(number))
            return;
        gps[value] = std::abs(number);
        gps[reference] = number < 0 ? negative : positive;
    }

    double read(const QVariantMap& gps) const {
        return gps.value(value).toDouble() * (gps.value(reference).toString() == negative ? -1 : 1);
    }
};

const SignedTag kSignedLatitude{kLatitude, kLatitudeRef, "N", "S"};
const SignedTag kSignedLongitude{kLongitude, kLongitudeRef, "E", "W"};
const SignedTag kSignedAltitude{kAltitude, kAltitudeRef, "0", "1"};

void setText(QVariantMap& tags, const QString& key, const QString& text) {
    if (!text.isNull())
        tags[key] = text;
}

}  // namespace

void RMKImageProperties::setOrientation(int orientation) {
    if (orientation >= 1 && orientation <= 4)
        properties_.tiff[kOrientation] = orientation;
}

void RMKImageProperties::setMake(const QString& make) {
    setText(properties_.tiff, kMake, make);
}

void RMKImageProperties::setModel(const QString& model) {
    setText(properties_.tiff, kModel, model);
}

void RMKImageProperties::setSoftware(const QString& software) {
    setText(properties_.tiff, kSoftware, software);
}

void RMKImageProperties::setDateTime(const QString& dateTime) {
    setText(properties_.tiff, kDateTime, dateTime);
    setText(properties_.exif, kDateTimeOriginal, dateTime);
    setText(properties_.exif, kDateTimeDigitized, dateTime);
}

void RMKImageProperties::setNote(const QString& note) {
    setText(properties_.exif, kMakerNote, note);
}

void RMKImageProperties::setGPSLocation(const capture::Fix& fix) {
    const auto coordinate = fix.coordinate.value_or(image::Metadata::Position{kUnknown, kUnknown});
    setGPSLatitude(coordinate.latitude, coordinate.longitude, fix.altitude.value_or(kUnknown));
    if (const QDateTime utc = fix.timestamp.toUTC(); utc.isValid()) {
        setGPSTimeStamp(utc.toString("HH:mm:ss.zzz") + "000");
        properties_.gps[kDateStamp] = utc.toString("yyyy:MM:dd");
    }
    if (fix.speed)
        setGPSSpeed(*fix.speed * kKilometresAnHourPerMetreASecond);
    if (fix.course)
        setGPSHeading(*fix.course);
}

void RMKImageProperties::setGPSLatitude(double latitude, double longitude, double altitude) {
    kSignedLatitude.write(properties_.gps, latitude);
    kSignedLongitude.write(properties_.gps, longitude);
    kSignedAltitude.write(properties_.gps, altitude);
}

void RMKImageProperties::setGPSTimeStamp(const QString& time) {
    setText(properties_.gps, kTimeStamp, time);
}

void RMKImageProperties::setGPSSpeed(double speed) {
    if (speed >= 0)
        properties_.gps.insert({{kSpeedRef, "K"}, {kSpeed, speed}});
}

void RMKImageProperties::setGPSHeading(double heading) {
    if (heading >= 0)
        properties_.gps.insert({{kTrackRef, "T"}, {kTrack, heading}});
}

capture::Fix RMKImageProperties::getGpsLocation() const {
    const QVariantMap& gps = properties_.gps;
    const QDate date = QDate::fromString(gps.value(kDateStamp).toString(), "yyyy:MM:dd");
    const QTime time = QTime::fromString(gps.value(kTimeStamp).toString(), Qt::ISODateWithMs);
    return {.coordinate = image::Metadata::Position{kSignedLatitude.read(gps), kSignedLongitude.read(gps)},
            .altitude = kSignedAltitude.read(gps),
            .timestamp = date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime()};
}
