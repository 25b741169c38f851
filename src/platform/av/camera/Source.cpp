#include "platform/av/camera/Source.h"

#include "platform/av/Asset.h"
#include "platform/av/camera/Webcam.h"
#include "platform/av/codec/FileReader.h"
#include "platform/base/Clock.h"
#include "platform/base/Paths.h"
#include "platform/device/SettingsFile.h"
#include "platform/image/Codec.h"

#include <QFileInfo>

#include <cerrno>

namespace av::camera {
namespace {

using Kind = SourceName::Kind;

const QString kSection = QStringLiteral("camera");

Error unreadable(const QString& path) {
    return {-EIO, path + QStringLiteral(": no picture can be read")};
}

class PictureSource : public Source {
public:
    explicit PictureSource(const QString& path)
        : path_(path), picture_(image::Image::fromFile(path).upright().bitmap()) {}

    QImage pictureAt(Seconds) override { return picture_; }
    std::optional<Error> error() const override {
        return picture_.isNull() ? std::optional(unreadable(path_)) : std::nullopt;
    }

private:
    QString path_;
    QImage picture_;
};

class MovieSource : public Source {
public:
    explicit MovieSource(const QString& path) : path_(path), track_(Asset(path).videoTrack()), reader_(path) {
        failed_ = !track_ || reader_.pictureAt(0).isNull();
    }

    QImage pictureAt(Seconds time) override {
        if (failed_)
            return {};
        const QImage picture = reader_.pictureAt(track_->duration > 0 ? std::fmod(time, track_->duration) : 0);
        return picture.transformed(QTransform().rotate(track_->rotation));
    }
    std::optional<Error> error() const override { return failed_ ? std::optional(unreadable(path_)) : std::nullopt; }

private:
    QString path_;
    std::optional<Track> track_;
    codec::PictureReader reader_;
    bool failed_ = false;
};

/// None for an absent key, and for a bad value, which is reported.
std::optional<SourceName> configuredSource(const QString& key) {
    const QString path = device::deviceFile().filePath(kSection, key);
    if (path.isEmpty())
        return std::nullopt;
    if (path.startsWith(QStringLiteral("/dev/")) && !QFileInfo(path).isFile())
        return SourceName{Kind::Webcam, path};
    if (image::pixelSizeOfFile(path))
        return SourceName{Kind::Picture, path};
    if (Asset(path).videoTrack())
        return SourceName{Kind::Movie, path};
    device::deviceFile().reportBadValue(kSection, key, QStringLiteral("a webcam, a movie or a picture"));
    return std::nullopt;
}

SourceName backSource() {
    if (const auto configured = configuredSource(QStringLiteral("back")))
        return *configured;
    // A webcam cannot follow a clock that is moved by hand.
    if (const QStringList webcams = base::ManualClock::isInstalled() ? QStringList() : findWebcams();
        !webcams.isEmpty())
        return {Kind::Webcam, webcams.first()};
    return {Kind::Scene, base::bundlePath(QStringLiteral("scene.jpg"))};
}

SourceName frontSource() {
    if (const auto configured = configuredSource(QStringLiteral("front")))
        return *configured;
    SourceName back = backSource();
    if (back.kind == Kind::Webcam) {
        for (const QString& webcam : findWebcams()) {
            if (webcam != QFileInfo(back.path).canonicalFilePath())
                return {Kind::Webcam, webcam};
        }
    }
    return back;
}

}  // namespace

std::optional<SourceName> findSource(CameraPosition position) {
    const SourceName name = position == CameraPosition::Front ? frontSource() : backSource();
    if (name.kind == Kind::Webcam && !QFileInfo::exists(name.path))
        return std::nullopt;
    return name;
}

std::unique_ptr<Source> Source::open(const SourceName& name) {
    switch (name.kind) {
    case Kind::Webcam: return std::make_unique<WebcamSource>(name.path);
    case Kind::Movie: return std::make_unique<MovieSource>(name.path);
    default: return std::make_unique<PictureSource>(name.path);
    }
}

}  // namespace av::camera
