#pragma once

#include "common/Geometry.h"
#include "library/MediaFolder.h"
#include "platform/base/Object.h"
#include "platform/image/Image.h"

#include <QDateTime>
#include <QVariant>

#include <memory>
#include <vector>

namespace library {
class Connection;
}  // namespace library

/// The record of one file in the media folder, and the way to the media database. Each lookup gives a record of its
/// own, which one thread uses at a time; the static operations work on any thread. Failures are logged.
class RVAPVInfo {
public:
    using Type = library::MediaType;
    static constexpr int kCameraSource = 1;

    /// Creates the tables when they are missing. Every other operation does so too.
    static void createTables();

    /// Null when there is none. A record without a thumbnail gets one first, unless it is still being processed.
    static std::shared_ptr<RVAPVInfo> apvInfoWithItemID(int itemID);
    static std::shared_ptr<RVAPVInfo> apvInfoWithFileName(const QString& fileName);
    static std::shared_ptr<RVAPVInfo> lastItem();
    /// These list the oldest first.
    static std::vector<std::shared_ptr<RVAPVInfo>> recordsWithType(Type type = Type::Any);
    static std::vector<int> allItemsIDWithType(Type type = Type::Any);
    /// The records of items that are being finished, or whose finishing was cut short.
    static std::vector<std::shared_ptr<RVAPVInfo>> recordsWithoutThumbnail();
    static QStringList allFileNames();
    static int itemCountWithType(Type type = Type::Any);

    /// The number for the file name of a new item: above all that are in use, and borne by no file. It stays free for
    /// a caller that holds the database's lock until the item's record is stored under it.
    static int nextValidItemIDWith(Type type);

    /// These remove the rows, the previews, the cached pictures and the newest-item thumbnail, but not the media file.
    /// False, with nothing removed, when the database does not take the change.
    static bool deleteRecordWithItemID(int itemID);
    static bool deleteRecordWithFileName(const QString& fileName);

    /// Removes the items for good: their media files too. All or none: false, with every file in place, when the
    /// database does not take the change, as on a full disk; where it refused only the change's last step, the records
    /// may be gone all the same, and their noted files go with the next deletion or start. The files are noted, the
    /// records go, and then the files, so that a power cut or a kill leaves the item whole or a file without its
    /// record, which the next start removes (finishInterruptedDeletion()). False too, after the records have gone,
    /// where a file stays; it stays noted. Each deletion keeps what earlier ones noted and tries their files again, so
    /// that it or the next start removes those that no record lists, and never a file whose name a later item has
    /// taken.
    [[nodiscard]] static bool deleteItems(const std::vector<int>& itemIDs);
    /// The same for the records of a file name and that file, which need not have a record.
    [[nodiscard]] static bool deleteFileNamed(const QString& fileName);
    /// For a start: removes the noted files that deletions cut short, or could not remove, left without their records.
    static void finishInterruptedDeletion();
    static QString latestItemThumbPath();

    /// Inserts a new record, which gives it its id, or updates a stored one. Only what was changed since the record
    /// was read is written, so a record that a screen has held for a while undoes nobody's work. False on failure,
    /// and for a record whose row has been deleted.
    bool saveToDB();
    /// Stores `earlier`, a copy of this stored record taken before it was changed, as it was: every value of it, its
    /// modification time and `preview`, the preview file that it had then, included. False on failure.
    bool restore(const RVAPVInfo& earlier, const QByteArray& preview);
    /// The preview file that the stored item has now, for restore(); empty where it has none.
    QByteArray storedPreview() const;
    /// Inserts a new record as that of an item still to be finished: without its thumbnail and preview, which the next
    /// saveToDB() stores with the rest.
    bool insertUnfinished();
    /// Inserts a new record as that of a capture whose file is yet to be written, named by `form` with the next number
    /// of its type in place of %d, and lists it in processing. All of it holds the database's lock, so that no other
    /// save takes the number and no upload takes the record for a leftover. False when the database does not take it,
    /// and the record keeps the name all the same.
    bool insertPlaceholder(const QString& form);
    /// Writes the thumbnail, if there is one, as that of the newest item.
    void dumpThumb() const;

    /// kNotFound until the record is stored.
    int itemID() const { return itemID_; }

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    /// kCameraSource for what the camera took.
    int source() const { return source_; }
    void setSource(int source) { source_ = source; }
    /// The name inside the media folder.
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    /// The upright size in pixels.
    QSizeF deminsions() const { return deminsions_; }
    void setDeminsions(QSizeF size) { deminsions_ = size; }
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    RVCoordinate2D coordinate2D() const { return coordinate_; }
    void setCoordinate2D(RVCoordinate2D coordinate) { coordinate_ = coordinate; }
    /// Invalid when it is not known.
    const QDateTime& createdTime() const { return createdTime_; }
    void setCreatedTime(const QDateTime& time) { createdTime_ = time; }
    /// When the item's picture was last stored.
    const QDateTime& modifiedTime() const { return modifiedTime_; }
    /// Decimal ids between commas.
    const QString& attachedEffectIDs() const { return attachedEffectIDs_; }
    void setAttachedEffectIDs(const QString& ids) { attachedEffectIDs_ = ids; }
    bool savedToCameraRoll() const { return savedToCameraRoll_; }
    void setSavedToCameraRoll(bool saved) { savedToCameraRoll_ = saved; }
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    int apvPhotoType() const { return apvPhotoType_; }
    void setApvPhotoType(int photoType) { apvPhotoType_ = photoType; }
    const QByteArray& thumbnailData() const { return thumbnailData_; }
    void setThumbnailData(const QByteArray& data) { thumbnailData_ = data; }

    /// The reduced copy of a very long photo; empty for any other.
    QByteArray optimizedThumbnailData() const;
    /// Makes or clears that copy for the full picture. The next saveToDB() stores it.
    void updateOpThumb(const image::Image& picture);
    /// Takes size, duration, thumbnail and preview from the file. False, with nothing changed, when it is unreadable.
    bool describeFile() { return describeFile(filePath()); }
    /// The same from a file that is about to become the record's own.
    bool describeFile(const QString& path);

    /// Both are empty without a file name.
    QString filePath() const;
    QString videoPreviewPath() const;
    /// No sonoprint has a sound file of its own.
    QString absoluteAudioPathForSonoprint() const { return {}; }

private:
    /// `condition` is SQL on the search table.
    static std::vector<std::shared_ptr<RVAPVInfo>> select(const QString& condition, const QVariantList& values);
    static bool deleteWhere(const QString& condition, const QVariant& value);

    bool store(bool marksModified);
    QVariantList row() const;
    void setRow(const QVariantList& row);
    std::optional<int> insert(library::Connection& database) const;
    bool update(library::Connection& database) const;
    bool storeSearchRow(library::Connection& database, int itemID) const;
    bool hasNewPicture() const;
    void replacePreviews();

    int itemID_ = kNotFound;
    Type type_ = Type::Any;
    int source_ = 0;
    QString fileName_;
    QSizeF deminsions_{0, 0};
    double duration_ = 0;
    RVCoordinate2D coordinate_;
    QDateTime createdTime_;
    QDateTime modifiedTime_;
    QString attachedEffectIDs_;
    bool savedToCameraRoll_ = false;
    QString tag_;
    int apvPhotoType_ = 0;
    QByteArray thumbnailData_;

    QVariantList storedRow_;
    /// The preview that the next save writes: a movie's still or a long photo's copy. Empty bytes stand for none.
    std::optional<QByteArray> newPreview_;
};
