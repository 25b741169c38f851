#pragma once

#include "capture/Error.h"
#include "platform/base/Object.h"

#include <QVariantMap>

class RMKMediaEditor;

namespace av {
struct VideoFrame;
}

class RMKMediaOutputDelegate {
public:
    virtual void mediaPhotoFileOutputCompletion(bool /*written*/) {}
    /// `info` is what the movie was started with.
    virtual void mediaVideoFileOutputCompletion(const QVariantMap& /*info*/, bool /*completed*/) {}
    virtual void mediaOutputAcquiringFailedWithError(const capture::Error& /*error*/) {}

protected:
    ~RMKMediaOutputDelegate() = default;
};

/// Sends what an editor shows to the screen or to a file.
class RMKMediaOutput : public base::Object {
public:
    enum class Type { Preview = 1, PhotoFile, VideoFile };

    Type type() const { return type_; }
    std::shared_ptr<RMKMediaEditor> editor() const { return editor_.lock(); }
    void setEditor(Weak<RMKMediaEditor> editor) { editor_ = std::move(editor); }
    const Weak<RMKMediaOutputDelegate>& delegate() const { return delegate_; }
    void setDelegate(Weak<RMKMediaOutputDelegate> delegate) { delegate_ = std::move(delegate); }

    /// `frame` is the camera's, or null when something else has changed the scene.
    virtual void doOutput(av::VideoFrame* frame) = 0;

protected:
    explicit RMKMediaOutput(Type type) : type_(type) {}

private:
    Type type_;
    Weak<RMKMediaEditor> editor_;
    Weak<RMKMediaOutputDelegate> delegate_;
};

class RMKMediaFileOutput : public RMKMediaOutput {
public:
    /// Every other quality type is the small one.
    static constexpr int kLargeQuality = 1;

    const QString& filePath() const { return filePath_; }
    void setFilePath(const QString& path) { filePath_ = path; }
    /// As kRMKMediaSessionPropertyPartialFilePath gives it.
    const QString& partialFilePath() const { return partialFilePath_; }
    void setPartialFilePath(const QString& path) { partialFilePath_ = path; }
    int qualityType() const { return qualityType_; }
    void setQualityType(int type) { qualityType_ = type; }

protected:
    using RMKMediaOutput::RMKMediaOutput;

private:
    QString filePath_;
    QString partialFilePath_;
    int qualityType_ = kLargeQuality;
};
