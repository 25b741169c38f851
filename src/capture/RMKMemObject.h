#pragma once

#include "platform/device/Hardware.h"

#include <QImage>

#include <cstdint>
#include <optional>

/// An opaque picture in memory: four bytes a pixel, blue first, the top row first. Copies share their pixels until
/// one is written to, so they may go to other threads. What is made from an empty record is empty.
class RMKMemObject {
public:
    RMKMemObject() = default;
    /// The pixels are undefined.
    explicit RMKMemObject(QSize imageSize) : pixels_(imageSize, QImage::Format_RGB32) {}
    explicit RMKMemObject(const QImage& image, double scale = 1);

    bool isEmpty() const { return pixels_.isNull(); }
    const std::uint8_t* mem() const { return pixels_.constBits(); }
    std::uint8_t* mutableMem() { return pixels_.bits(); }
    size_t size() const { return static_cast<size_t>(pixels_.sizeInBytes()); }
    int lineBytes() const { return static_cast<int>(pixels_.bytesPerLine()); }
    QSize imageSize() const { return pixels_.size(); }
    const QImage& image() const { return pixels_; }

    /// Resampled bilinearly. Unless the scale is 1, both sides are rounded down to multiples of 4.
    RMKMemObject withScale(float scale) const;
    /// Reduced by leaving pixels out. Empty for a scale above 1.
    RMKMemObject withLowScale(float scale) const;
    /// The rectangle runs from 0 to 1. Only the whole picture can be asked for; any other part gives nothing.
    std::optional<RMKMemObject> withCropRect(const QRectF& rect) const;
    RMKMemObject withFlip(bool flipX, bool flipY) const { return RMKMemObject(pixels_.mirrored(flipX, flipY)); }
    /// Turns upright what the back camera saw while the device was held so.
    RMKMemObject withOrientation(device::Orientation held) const;
    RMKMemObject swapBGRAWithRGBA() const { return RMKMemObject(pixels_.rgbSwapped()); }

private:
    QImage pixels_;
};
