#include "library/RVKUploadItem.h"

#include "library/RVAPVInfo.h"
#include "platform/base/Archive.h"
#include "platform/image/Codec.h"

namespace {

constexpr double kBestQuality = 1;

constexpr std::pair<const char*, QString RVKUploadItem::*> kArchivedTexts[] = {
    {"UploadItemFileName", &RVKUploadItem::filename},
    {"UploadItemFilePath", &RVKUploadItem::filePath},
    {"UploadItemShareString", &RVKUploadItem::shareString},
    {"UploadItemTaskTag", &RVKUploadItem::taskTag},
    {"UploadItemFinishURL", &RVKUploadItem::finishURL}};
constexpr char kThumbnailKey[] = "UploadItemThumbnailData";
constexpr char kStatusKey[] = "UploadItemStatus";
constexpr char kShareTypeKey[] = "UploadItemShareType";
constexpr char kItemIDKey[] = "UploadItemDBIndex";

}  // namespace

RVKUploadItem::RVKUploadItem(const std::shared_ptr<RVAPVInfo>& record, int itemID) {
    if (!record)
        return;
    filePath = record->filePath();
    filename = record->fileName();
    if (record->type() == RVAPVInfo::Type::Photo)
        shareType = ShareType::Photo;
    else if (record->type() == RVAPVInfo::Type::Video)
        shareType = ShareType::Video;
    setThumbnailData(record->thumbnailData());
    DBIndex = itemID;
}

RVKUploadItem::RVKUploadItem(const selectItem& entry)
    : RVKUploadItem(RVAPVInfo::apvInfoWithItemID(entry.DBIndex), entry.DBIndex) {}

RVKUploadItem::RVKUploadItem(const base::Archive& archive)
    : shareType(ShareType(archive.integer(kShareTypeKey))), DBIndex(archive.integer(kItemIDKey)),
      status(archive.integer(kStatusKey)), thumbnailData_(archive.data(kThumbnailKey)) {
    for (const auto& [key, field] : kArchivedTexts)
        this->*field = archive.string(key);
}

std::shared_ptr<RVKUploadItem> RVKUploadItem::uploadItemWithAPVInfo(const std::shared_ptr<RVAPVInfo>& record,
                                                                    int itemID) {
    return std::make_shared<RVKUploadItem>(record, itemID);
}

std::shared_ptr<RVKUploadItem> RVKUploadItem::uploadItemWithSelectItem(const selectItem& entry) {
    auto item = std::make_shared<RVKUploadItem>(entry);
    item->index = entry.index;
    return item;
}

base::Archive RVKUploadItem::archive() const {
    base::Archive archive("RVKUploadItem");
    for (const auto& [key, field] : kArchivedTexts)
        archive.set(key, this->*field);
    archive.set(kThumbnailKey, thumbnailData_);
    archive.set(kStatusKey, status);
    archive.set(kShareTypeKey, int(shareType));
    archive.set(kItemIDKey, DBIndex);
    return archive;
}

image::Image RVKUploadItem::image() const {
    if (!image_)
        image_ = image::Image::fromFile(filePath);
    return image_;
}

QByteArray RVKUploadItem::data() const {
    if (!data_.isEmpty())
        return data_;
    if (!filePath.isEmpty())
        data_ = base::readFile(filePath).value_or(QByteArray());
    else if (image_ && shareType == ShareType::Photo)
        data_ = image::encodeJpeg(image_, kBestQuality);
    return data_;
}

void RVKUploadItem::setThumbnailData(const QByteArray& data) {
    if (data == thumbnailData_)
        return;
    thumbnailData_ = data;
    thumbnailImage_ = {};
}

image::Image RVKUploadItem::thumbnailImage() const {
    if (!thumbnailImage_)
        thumbnailImage_ = image::Image::fromData(thumbnailData_);
    return thumbnailImage_;
}

void RVKUploadItem::setThumbnailImage(const image::Image& picture) {
    if (picture && picture == thumbnailImage_)
        return;
    thumbnailImage_ = picture;
    thumbnailData_ = image::encodeJpeg(picture, kBestQuality);
}
