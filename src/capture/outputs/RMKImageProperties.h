#pragma once

#include "platform/image/Metadata.h"

namespace capture {

/// A position as a photo records it. What is not known is left out.
struct Fix {
    std::optional<image::Metadata::Position> coordinate;
    std::optional<double> altitude;  ///< Metres.
    std::optional<double> speed;     ///< Metres a second.
    std::optional<double> course;    ///< Degrees from true north.
    QDateTime timestamp;
};

}  // namespace capture

/// The tags of a photo. A null text changes nothing, and a tag that is missing reads as one.
class RMKImageProperties {
public:
    explicit RMKImageProperties(image::Metadata properties = {}) : properties_(std::move(properties)) {}

    const image::Metadata& properties() const { return properties_; }

    /// Only 1 to 4 are taken.
    void setOrientation(int orientation);
    void setMake(const QString& make);
    void setModel(const QString& model);
    void setSoftware(const QString& software);
    /// Sets all three of a photo's dates.
    void setDateTime(const QString& dateTime);
    /// The maker note.
    void setNote(const QString& note);

    void setGPSLocation(const capture::Fix& fix);
    /// What is NaN is left as it is.
    void setGPSLatitude(double latitude, double longitude, double altitude);
    void setGPSTimeStamp(const QString& time);
    /// In km/h. A negative speed or heading is ignored.
    void setGPSSpeed(double speed);
    void setGPSHeading(double heading);

    QString getMake() const { return properties_.tiff.value(image::tag::kMake).toString(); }
    QString getDateTime() const { return properties_.tiff.value(image::tag::kDateTime).toString(); }
    QString getSoftware() const { return properties_.tiff.value(image::tag::kSoftware).toString(); }
    QString getNote() const { return properties_.exif.value(image::tag::kMakerNote).toString(); }
    /// A coordinate or altitude that is missing reads as 0.
    capture::Fix getGpsLocation() const;

private:
    image::Metadata properties_;
};
