#pragma once

#include "platform/av/StillGenerator.h"
#include "platform/base/Object.h"

/// A movie or sound file, which is opened when it is first needed. Main thread.
class AssetBrowserItem : public base::Object {
public:
    enum class FillMode { Crop, Fit };
    using StillHandler = std::function<void(const av::StillGenerator::Still&)>;

    explicit AssetBrowserItem(QString path) : path_(std::move(path)) {}

    /// The file's name without its extension.
    QString title() const;
    const av::Asset& asset();
    bool audioOnly() { return !asset().videoTrack() && asset().audioTrack(); }
    /// False for a file without a picture, and after a failure.
    bool canGenerateThumbnailImage() { return !stillFailed_ && asset().videoTrack(); }

    /// Makes an upright still from early in the movie, in the background. When none can be had, the handler gets
    /// neither a picture nor an error, at once. It is dropped if this item goes.
    void generateThumbnailAsynchronously(QSize size, FillMode mode, StillHandler handler);

private:
    QString path_;
    std::optional<av::Asset> asset_;
    bool stillFailed_ = false;
};
