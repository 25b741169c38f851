#include "FakeWebcam.h"

#include "support/Paths.h"

#include <linux/videodev2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>

namespace {

constexpr uint32_t kBuffers = 8;
constexpr uint32_t kBufferBytes = 1 << 20;

std::atomic<FakeWebcam*> plugged = nullptr;
std::atomic<ino_t> pluggedFile = 0;

ino_t fileOf(int descriptor) {
    struct stat status {};
    fstat(descriptor, &status);
    return status.st_ino;
}

template <typename T>
T& as(void* argument) {
    return *static_cast<T*>(argument);
}

}  // namespace

/// Takes the place of the C library's, for the whole test program.
extern "C" int ioctl(int descriptor, unsigned long request, ...) noexcept {
    va_list rest;
    va_start(rest, request);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    FakeWebcam* webcam = plugged;
    if (!webcam || fileOf(descriptor) != pluggedFile)
        return static_cast<int>(syscall(SYS_ioctl, descriptor, request, argument));
    errno = webcam->answer(static_cast<uint32_t>(request), argument);
    return errno == 0 ? 0 : -1;
}

FakeWebcam::FakeWebcam(std::vector<Mode> modes) : modes_(std::move(modes)), memory_(test::scratchPath("webcam")) {
    memory_.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    memory_.resize(kBuffers * kBufferBytes);
    pluggedFile = fileOf(memory_.handle());
    plugged = this;
}

FakeWebcam::~FakeWebcam() {
    plugged = nullptr;
}

void FakeWebcam::send(const std::vector<QByteArray>& frames) {
    const std::scoped_lock lock(mutex_);
    frames_.insert(frames_.end(), frames.begin(), frames.end());
}

void FakeWebcam::fail(int error) {
    const std::scoped_lock lock(mutex_);
    error_ = error;
}

int FakeWebcam::answer(uint32_t request, void* argument) {
    const std::scoped_lock lock(mutex_);
    switch (request) {
    case VIDIOC_G_CTRL:
        as<v4l2_control>(argument).value = autoFocus_;
        return as<v4l2_control>(argument).id == V4L2_CID_FOCUS_AUTO ? 0 : EINVAL;
    case VIDIOC_S_CTRL: autoFocus_ = as<v4l2_control>(argument).value; return 0;
    case VIDIOC_S_FMT:
    case VIDIOC_REQBUFS:
    case VIDIOC_QUERYBUF:
    case VIDIOC_QBUF:
    case VIDIOC_DQBUF: return error_ ? error_ : stream(request, argument);
    default: return describe(request, argument);
    }
}

// Each mode is listed as a format of its own, with one size and one rate.
int FakeWebcam::describe(uint32_t request, void* argument) const {
    const auto modeOf = [this](uint32_t format) { return *std::ranges::find(modes_, format, &Mode::format); };
    switch (request) {
    case VIDIOC_QUERYCAP:
        as<v4l2_capability>(argument) = {.capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING};
        return 0;
    case VIDIOC_ENUM_FMT: {
        auto& format = as<v4l2_fmtdesc>(argument);
        if (format.index >= modes_.size())
            return EINVAL;
        format.pixelformat = modes_[format.index].format;
        return 0;
    }
    case VIDIOC_ENUM_FRAMESIZES: {
        auto& size = as<v4l2_frmsizeenum>(argument);
        const QSize pixels = modeOf(size.pixel_format).size;
        size.type = V4L2_FRMSIZE_TYPE_DISCRETE;
        size.discrete = {uint32_t(pixels.width()), uint32_t(pixels.height())};
        return size.index == 0 ? 0 : EINVAL;
    }
    case VIDIOC_ENUM_FRAMEINTERVALS: {
        auto& interval = as<v4l2_frmivalenum>(argument);
        interval.discrete = {1, modeOf(interval.pixel_format).rate};
        return interval.index == 0 ? 0 : EINVAL;
    }
    case VIDIOC_G_FMT:
        as<v4l2_format>(argument).fmt.pix = {uint32_t(modes_[0].size.width()), uint32_t(modes_[0].size.height()),
                                             modes_[0].format};
        return 0;
    case VIDIOC_G_INPUT: as<int>(argument) = 0; return 0;
    case VIDIOC_ENUMINPUT:
    case VIDIOC_STREAMON:
    case VIDIOC_STREAMOFF: return 0;
    default: return ENOTTY;
    }
}

int FakeWebcam::stream(uint32_t request, void* argument) {
    if (request == VIDIOC_S_FMT) {
        auto& wanted = as<v4l2_format>(argument).fmt.pix;
        const auto found = std::ranges::find(modes_, wanted.pixelformat, &Mode::format);
        const Mode& mode = found == modes_.end() ? modes_[0] : *found;
        wanted = {uint32_t(mode.size.width()), uint32_t(mode.size.height()), mode.format, V4L2_FIELD_NONE};
        return 0;
    }
    if (request == VIDIOC_REQBUFS) {
        as<v4l2_requestbuffers>(argument).count = kBuffers;
        freeBuffers_.clear();
        return 0;
    }

    auto& buffer = as<v4l2_buffer>(argument);
    if (request == VIDIOC_QUERYBUF) {
        buffer.length = kBufferBytes;
        buffer.m.offset = buffer.index * kBufferBytes;
    } else if (request == VIDIOC_QBUF) {
        freeBuffers_.push_back(buffer.index);
    } else if (frames_.empty() || freeBuffers_.empty()) {
        return EAGAIN;
    } else {
        buffer.index = freeBuffers_.front();
        memory_.seek(buffer.index * kBufferBytes);
        buffer.bytesused = static_cast<uint32_t>(memory_.write(frames_.front()));
        freeBuffers_.pop_front();
        frames_.pop_front();
    }
    return 0;
}
