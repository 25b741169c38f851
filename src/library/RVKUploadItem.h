#pragma once

#include "library/selectItem.h"
#include "platform/image/Image.h"

#include <memory>

class RVAPVInfo;
namespace base {
class Archive;
}

/// One photo or video that is about to be shared. Its picture and its bytes are read at their first use.
class RVKUploadItem {
public:
    enum class ShareType { None = 0, Photo = 3, Video = 4 };

    RVKUploadItem() = default;
    /// Without a record the item is empty, and `itemID` is not taken either.
    RVKUploadItem(const std::shared_ptr<RVAPVInfo>& record, int itemID);
    /// Looks the entry's record up. It does not take the entry's index.
    explicit RVKUploadItem(const selectItem& entry);
    explicit RVKUploadItem(const base::Archive& archive);

    static std::shared_ptr<RVKUploadItem> uploadItemWithAPVInfo(const std::shared_ptr<RVAPVInfo>& record, int itemID);
    /// This takes the entry's index too.
    static std::shared_ptr<RVKUploadItem> uploadItemWithSelectItem(const selectItem& entry);

    base::Archive archive() const;

    /// Null or empty when the file cannot be read; the next call tries again.
    image::Image image() const;
    void setImage(const image::Image& picture) { image_ = picture; }
    /// The file's bytes, or for a photo without a file, its picture as a JPEG.
    QByteArray data() const;
    void setData(const QByteArray& data) { data_ = data; }

    /// Setting either form of the thumbnail replaces the other.
    const QByteArray& thumbnailData() const { return thumbnailData_; }
    void setThumbnailData(const QByteArray& data);
    image::Image thumbnailImage() const;
    void setThumbnailImage(const image::Image& picture);

    QString filename;
    QString filePath;
    QString shareString;
    QString taskTag;
    QString finishURL;
    ShareType shareType = ShareType::None;
    int DBIndex = 0;  ///< The media record's item id.
    int status = 0;

    // These are not archived.
    bool isSupported = false;
    float percent = 0;
    int videoDuration = 0;
    int index = 0;  ///< The position in the gallery.

private:
    QByteArray thumbnailData_;
    mutable image::Image thumbnailImage_;
    mutable image::Image image_;
    mutable QByteArray data_;
};
