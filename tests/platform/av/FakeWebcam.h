#pragma once

#include <QFile>
#include <QSize>

#include <deque>
#include <mutex>
#include <vector>

/// A file that answers the requests of Video4Linux as a webcam's driver would, to FFmpeg and to us. One at a time.
class FakeWebcam {
public:
    struct Mode {
        uint32_t format = 0;
        QSize size;
        uint32_t rate = 0;
    };

    explicit FakeWebcam(std::vector<Mode> modes);
    ~FakeWebcam();

    QString path() const { return memory_.fileName(); }
    /// The frames arrive together.
    void send(const std::vector<QByteArray>& frames);
    /// From now on it refuses to be set up or read, with this error number.
    void fail(int error);
    int autoFocus() const { return autoFocus_; }

    /// 0 or an error number.
    int answer(uint32_t request, void* argument);

private:
    int describe(uint32_t request, void* argument) const;
    int stream(uint32_t request, void* argument);

    const std::vector<Mode> modes_;
    std::mutex mutex_;
    QFile memory_;
    std::deque<QByteArray> frames_;
    std::deque<uint32_t> freeBuffers_;
    int error_ = 0;
    int autoFocus_ = 1;
};
