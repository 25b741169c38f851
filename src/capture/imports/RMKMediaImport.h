#pragma once

#include "capture/Error.h"
#include "platform/base/Object.h"

#include <QRectF>

#include <optional>

class RMKMemObject;

namespace av {
struct AudioBuffer;
struct CapturedStill;
struct VideoFrame;
}  // namespace av

namespace capture {
struct Shot;
}

class RMKMediaImportDelegate {
public:
    virtual void processImportFrame(av::VideoFrame& /*frame*/) {}
    virtual void processImportAudio(const av::AudioBuffer& /*sound*/) {}
    /// On any thread, and also for a still that the camera failed to take.
    virtual void processImportStillFrame(const av::CapturedStill& /*still*/, const capture::Shot& /*shot*/) {}
    /// The receiver may change the pixels.
    virtual void processImportImage(RMKMemObject& /*picture*/) {}
    virtual void acquiringFailedWithError(const capture::Error& /*error*/) {}

protected:
    ~RMKMediaImportDelegate() = default;
};

/// A source of pictures for a media session.
class RMKMediaImport : public base::Object {
public:
    enum class Type { None, StoredImage, Camera };

    explicit RMKMediaImport(Type type = Type::None) : type_(type) {}

    Type type() const { return type_; }
    /// The part of the picture to use, from 0 to 1.
    QRectF cropRect() const { return cropRect_; }
    virtual void setCropRect(const QRectF& rect) { cropRect_ = rect; }
    /// Its layer gets the same.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const Weak<RMKMediaImportDelegate>& delegate() const { return delegate_; }
    void setDelegate(Weak<RMKMediaImportDelegate> delegate) { delegate_ = std::move(delegate); }
    /// Why the source could not be set up or read.
    const std::optional<capture::Error>& error() const { return error_; }

protected:
    void report(const capture::Error& error) const {
        delegate_.notify(&RMKMediaImportDelegate::acquiringFailedWithError, error);
    }
    void fail(const capture::Error& error) {
        error_ = error;
        report(error);
    }
    void clearError() { error_.reset(); }

private:
    Type type_;
    QRectF cropRect_{0, 0, 1, 1};
    int tag_ = kNotFound;
    Weak<RMKMediaImportDelegate> delegate_;
    std::optional<capture::Error> error_;
};
