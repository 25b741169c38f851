#include "platform/av/camera/Webcam.h"

#include "platform/av/codec/Converters.h"

#include <QDir>

#include <linux/videodev2.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace av::camera {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 4ms;
/// A webcam that sends nothing for this long counts as gone.
constexpr auto kPatience = 5s;
constexpr double kFluentRate = 24;
/// Every frame is decoded at full size, and more than this would take a whole core.
constexpr int kMostPixels = 2560 * 1440;

struct PixelFormat {
    uint32_t code;
    const char* name;
};

constexpr std::array kPixelFormats{
    PixelFormat{V4L2_PIX_FMT_YUYV, "yuyv422"}, PixelFormat{V4L2_PIX_FMT_UYVY, "uyvy422"},
    PixelFormat{V4L2_PIX_FMT_NV12, "nv12"},    PixelFormat{V4L2_PIX_FMT_YUV420, "yuv420p"},
    PixelFormat{V4L2_PIX_FMT_RGB24, "rgb24"},  PixelFormat{V4L2_PIX_FMT_BGR24, "bgr24"},
    PixelFormat{V4L2_PIX_FMT_MJPEG, "mjpeg"},
};

struct Switch {
    uint32_t id;
    int automatic;
    int locked;
};

const std::map<Control, Switch> kSwitches{
    {Control::Focus, {V4L2_CID_FOCUS_AUTO, 1, 0}},
    {Control::Exposure, {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_APERTURE_PRIORITY, V4L2_EXPOSURE_MANUAL}},
    {Control::WhiteBalance, {V4L2_CID_AUTO_WHITE_BALANCE, 1, 0}},
};

bool openDevice(QFile& device) {
    return device.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly);
}

template <typename Request>
bool ask(const QFile& device, unsigned long code, Request& request) {
    return ioctl(device.handle(), code, &request) == 0;
}

/// Those of ours that the device captures. Its metadata and infrared siblings have none.
std::vector<PixelFormat> pixelFormatsOf(const QFile& device) {
    std::vector<PixelFormat> formats;
    for (v4l2_fmtdesc format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE}; ask(device, VIDIOC_ENUM_FMT, format);
         ++format.index) {
        if (const auto known = std::ranges::find(kPixelFormats, format.pixelformat, &PixelFormat::code);
            known != kPixelFormats.end())
            formats.push_back(*known);
    }
    return formats;
}

double fastestRate(const QFile& device, uint32_t format, v4l2_frmsize_discrete size) {
    double fastest = 0;
    for (v4l2_frmivalenum interval{.pixel_format = format, .width = size.width, .height = size.height};
         ask(device, VIDIOC_ENUM_FRAMEINTERVALS, interval); ++interval.index) {
        if (interval.discrete.numerator > 0)
            fastest =
                std::max(fastest, static_cast<double>(interval.discrete.denominator) / interval.discrete.numerator);
    }
    return fastest;
}

/// Empty, which keeps the webcam's present mode, when it lists no better one.
codec::Input::Options bestMode(const QString& path) {
    QFile device(path);
    codec::Input::Options best;
    if (!openDevice(device))
        return best;

    uint32_t bestPixels = 0;
    for (const PixelFormat& format : pixelFormatsOf(device)) {
        for (v4l2_frmsizeenum size{.pixel_format = format.code};
             ask(device, VIDIOC_ENUM_FRAMESIZES, size) && size.type == V4L2_FRMSIZE_TYPE_DISCRETE; ++size.index) {
            const auto [width, height] = size.discrete;
            if (width * height <= bestPixels || width * height > kMostPixels ||
                fastestRate(device, format.code, size.discrete) < kFluentRate)
                continue;
            bestPixels = width * height;
            best = {{"input_format", format.name},
                    {"video_size", QByteArray::number(width) + 'x' + QByteArray::number(height)},
                    {"framerate", QByteArray::number(kFrameRate)}};
        }
    }
    return best;
}

}  // namespace

QStringList findWebcams() {
    QStringList webcams;
    for (const QFileInfo& entry :
         QDir(QStringLiteral("/dev")).entryInfoList({QStringLiteral("video*")}, QDir::System)) {
        if (QFile device(entry.filePath()); openDevice(device) && !pixelFormatsOf(device).empty())
            webcams << entry.filePath();
    }
    std::ranges::stable_sort(webcams, {}, &QString::size);  // video2 before video10
    return webcams;
}

WebcamSource::WebcamSource(const QString& path)
    : path_(path), decoder_(codec::Input::device("video4linux2", path, bestMode(path)), MediaType::Video),
      error_(decoder_.error()) {
    if (!error_)
        thread_ = std::jthread([this](const std::stop_token& stop) { receive(stop); });
}

QImage WebcamSource::pictureAt(Seconds) {
    const std::scoped_lock lock(mutex_);
    return newest_;
}

std::optional<Error> WebcamSource::error() const {
    const std::scoped_lock lock(mutex_);
    return error_;
}

void WebcamSource::receive(const std::stop_token& stop) {
    const auto frame = codec::makeFrame();
    codec::PictureConverter converter;
    auto lastHeard = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        const auto status = decoder_.decode(*frame);
        const auto now = std::chrono::steady_clock::now();
        if (status == codec::Decoder::Status::Decoded) {
            lastHeard = now;
            QImage picture = converter.convert(*frame);
            const std::scoped_lock lock(mutex_);
            newest_.swap(picture);
        } else if (status == codec::Decoder::Status::NotYet && now - lastHeard < kPatience) {
            std::this_thread::sleep_for(kPollInterval);
        } else {
            const std::scoped_lock lock(mutex_);
            error_ = decoder_.error().value_or(codec::errorOf(-ETIMEDOUT, path_));
            return;
        }
    }
}

WebcamControls::WebcamControls(const QString& path) : device_(path) {
    if (!openDevice(device_))
        return;
    for (const auto& [control, entry] : kSwitches) {
        if (v4l2_control request{.id = entry.id}; ask(device_, VIDIOC_G_CTRL, request))
            original_[control] = request.value;
    }
}

WebcamControls::~WebcamControls() {
    for (const auto& [control, value] : original_)
        set(control, value);
}

void WebcamControls::setAutomatic(Control control, bool automatic) {
    const Switch& entry = kSwitches.at(control);
    set(control, automatic ? entry.automatic : entry.locked);
}

void WebcamControls::set(Control control, int value) {
    v4l2_control request{.id = kSwitches.at(control).id, .value = value};
    ask(device_, VIDIOC_S_CTRL, request);
}

}  // namespace av::camera
