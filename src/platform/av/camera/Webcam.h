#pragma once

#include "platform/av/camera/Source.h"
#include "platform/av/codec/Decoder.h"

#include <QFile>

#include <map>
#include <mutex>
#include <thread>

namespace av::camera {

/// The device files of the machine's colour webcams, in order.
QStringList findWebcams();

/// Streams from a webcam, in its largest fluent mode, for as long as it lives.
class WebcamSource : public Source {
public:
    explicit WebcamSource(const QString& path);

    /// The newest picture, whatever the time.
    QImage pictureAt(Seconds time) override;
    std::optional<Error> error() const override;

private:
    void receive(const std::stop_token& stop);

    QString path_;
    codec::Decoder decoder_;
    mutable std::mutex mutex_;
    QImage newest_;
    std::optional<Error> error_;
    std::jthread thread_;
};

/// A webcam's switches for automatic focus, exposure and white balance. The webcam would remember them for other
/// programs, so they are put back at the end.
class WebcamControls {
public:
    explicit WebcamControls(const QString& path);
    ~WebcamControls();

    bool has(Control control) const { return original_.contains(control); }
    void setAutomatic(Control control, bool automatic);

private:
    void set(Control control, int value);

    QFile device_;
    std::map<Control, int> original_;
};

}  // namespace av::camera
