#pragma once

#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/image/Canvas.h"
#include "platform/image/Codec.h"
#include "support/Waiting.h"

namespace test {

inline image::Image plainPicture(QSize size, const QColor& color = Qt::red) {
    image::Canvas canvas(size);
    canvas.fill(color);
    return canvas.finish();
}

inline void writePhoto(const QString& path, QSize size = {64, 48}, const QColor& color = Qt::red,
                       const image::Metadata& metadata = {}) {
    ASSERT_TRUE(base::writeFile(path, image::encodeJpeg(plainPicture(size, color), 0.9, metadata)));
}

/// A stored record without a file or a thumbnail, as the camera makes them.
inline std::shared_ptr<RVAPVInfo> addRecord(const QString& fileName, RVAPVInfo::Type type = RVAPVInfo::Type::Photo) {
    auto record = std::make_shared<RVAPVInfo>();
    record->setType(type);
    record->setFileName(fileName);
    EXPECT_TRUE(record->saveToDB());
    return record;
}

inline std::shared_ptr<RVAPVInfo> addPhoto(const QString& fileName) {
    writePhoto(library::mediaPath(fileName));
    return RVAPVInfo::apvInfoWithItemID(addRecord(fileName)->itemID());
}

}  // namespace test
