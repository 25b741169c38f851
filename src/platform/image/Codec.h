#pragma once

#include "platform/image/Image.h"
#include "platform/image/Metadata.h"

#include <QByteArray>

#include <optional>

namespace image {

inline constexpr double kDefaultJpegQuality = 0.92;

/// Whether a bitmap of that many pixels is neither empty nor too large to be meant.
bool isPlausibleSize(QSizeF pixels);

/// The upright size in pixels, without decoding. Empty when it is no picture, a truncated one, or one of absurd size.
std::optional<QSize> pixelSizeOfFile(const QString& path);
std::optional<QSize> pixelSizeOfData(const QByteArray& data);
/// Whether it is a picture that is refused for its absurd size.
bool isHugePicture(const QString& path);

/// `quality` runs from 0 to 1. What is transparent becomes white. The orientation tag and the EXIF pixel size are the
/// picture's own, whatever `metadata` says of them. Empty on failure.
QByteArray encodeJpeg(const Image& picture, double quality = kDefaultJpegQuality, const Metadata& metadata = {});
/// The pixels are written upright, since few readers turn a PNG. Empty on failure.
QByteArray encodePng(const Image& picture, const Metadata& metadata = {});

}  // namespace image
