#pragma once

#include "platform/av/CameraSettings.h"
#include "platform/av/Media.h"

#include <QImage>

#include <memory>
#include <optional>

namespace av::camera {

/// What stands behind a camera.
struct SourceName {
    enum class Kind { Scene, Picture, Movie, Webcam };

    Kind kind = Kind::Scene;
    QString path;

    bool operator==(const SourceName&) const = default;
};

/// As the device file says, or the default. None when it names a webcam that is not plugged in.
std::optional<SourceName> findSource(CameraPosition position);

/// Upright pictures of the world, at full size.
class Source {
public:
    virtual ~Source() = default;

    /// A source that cannot be opened says so in error().
    static std::unique_ptr<Source> open(const SourceName& name);

    /// The time counts from the opening. Null while there is no picture yet.
    virtual QImage pictureAt(Seconds time) = 0;
    /// Why no more pictures will come.
    virtual std::optional<Error> error() const = 0;
};

}  // namespace av::camera
