#pragma once

#include "capture/RMKMemObject.h"
#include "capture/outputs/RMKMediaOutput.h"

/// Renders the editor's scene at full size, turns it upright and writes it as a JPEG into Documents/DCIM, by way of its
/// partial file, whose path is relative to the Library folder. That happens in a session that the save queue has
/// rebuilt; in the live one it only collects what the snapshot needs.
class RMKMediaPhotoFileOutput : public RMKMediaFileOutput {
public:
    RMKMediaPhotoFileOutput() : RMKMediaFileOutput(Type::PhotoFile) {}
    /// From what outputInfomations() gave.
    explicit RMKMediaPhotoFileOutput(const QVariantMap& infomations);
    QVariantMap outputInfomations() const;

    /// Where a photo of that name is written.
    static QString pathOfPhoto(const QString& fileName);

    /// Of the still.
    QSizeF size() const { return size_; }
    void setSize(QSizeF size) { size_ = size; }
    /// What the quality type makes of that.
    QSizeF actualSize() const;
    /// Below 1 when GL cannot render the actual size; the picture is enlarged again afterwards.
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    /// The actual size at that scale, in whole pixels.
    QSize renderSize() const;
    /// Renders at half the size and enlarges afterwards.
    bool isOptimizedForiPhone4S() const { return isOptimizedForiPhone4S_; }
    void setIsOptimizedForiPhone4S(bool optimized) { isOptimizedForiPhone4S_ = optimized; }
    device::Orientation orientation() const { return orientation_; }
    void setOrientation(device::Orientation held) { orientation_ = held; }

    void setExifDict(const QVariantMap& tags) { exifDict_ = tags; }
    void setTiffDict(const QVariantMap& tags) { tiffDict_ = tags; }
    void setTiffMake(const QString& author) { tiffMake_ = author; }
    void setEffectIDs(const QString& ids) { effectIDs_ = ids; }
    /// With both at 0 the photo gets no position.
    void setLatitude(float degrees) { latitude_ = degrees; }
    void setLongitude(float degrees) { longitude_ = degrees; }

    /// Waits for the render lock, and leaves the editor without layers. The delegate always hears the outcome.
    void doOutput(av::VideoFrame* frame) override;
    void savePhoto(const RMKMemObject& picture);

private:
    RMKMemObject render() const;
    QByteArray encode(const RMKMemObject& picture) const;

    QSizeF size_{0, 0};
    float scale_ = 1;
    device::Orientation orientation_ = device::Orientation::LandscapeLeft;
    QVariantMap exifDict_;
    QVariantMap tiffDict_;
    QString tiffMake_;
    float latitude_ = 0;
    float longitude_ = 0;
    bool isOptimizedForiPhone4S_ = false;
    QString effectIDs_;
};
