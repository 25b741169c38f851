#pragma once

#include "platform/av/Buffers.h"
#include "platform/av/Camera.h"
#include "platform/av/camera/Gaze.h"

#include <QTransform>

namespace av::camera {

/// All that is needed to draw one frame or still, on any thread.
struct Shot {
    QImage picture;
    QTransform toFrame;
    QSize size;
    /// The picture papers a cylinder around the camera, so that panning is turning, as a panorama needs it to be.
    bool surrounds = false;
    double gain = 1;

    QImage draw() const;
};

/// An open source, seen as a camera would see it from the way the device is held. Main thread only.
class Sensor {
public:
    explicit Sensor(SourceName name);

    const SourceName& name() const { return name_; }
    /// When a movie began to play.
    Seconds opened() const { return opened_; }
    std::optional<Error> error() const { return source_->error(); }

    /// Both give nothing while the source has no picture.
    std::optional<VideoFrame> frame(const Camera& camera, Preset preset, const Connection& connection);
    std::optional<Shot> still(const Camera& camera, Preset preset, const Connection& connection);

private:
    using Sizing = QSize (*)(Preset, QSize);

    std::optional<Shot> compose(CameraPosition position, Preset preset, const Connection& connection, Sizing sizing);
    /// Swaps a large unchanging picture for a copy at about the frame's scale, which is quicker and does not shimmer.
    void useReducedCopy(Shot& shot);
    void respond(const Camera& camera, const Connection& connection, QImage& pixels);
    void moveLens(const Camera& camera, QImage& pixels);
    bool isScene() const { return name_.kind == SourceName::Kind::Scene; }

    SourceName name_;
    std::unique_ptr<Source> source_;
    Seconds opened_;
    std::optional<Gaze> gaze_;
    QImage reduced_;
    /// Where the last focus run ended.
    QPointF focusedAt_{0.5, 0.5};
    double meteredGain_ = 1;
    double brightness_ = 1;
};

}  // namespace av::camera
