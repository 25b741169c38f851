#pragma once

#include "library/RVAPVInfo.h"
#include "platform/device/PhotoLibrary.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace library {

/// Where a write keeps an item's next file until it gets the item's name: in a folder of its own on the media folder's
/// disk, so that no file of the library, whatever name an upload gave it, is ever taken for it.
QString partialFilePath(int itemID);
/// Where a write keeps the bytes that the device's album is to get, until they are there.
QString keptAlbumCopyPath(int itemID);
/// Present, beside those bytes, while the stored record of an item whose file is being replaced says that it is not in
/// the album, though the file that stays until the new one has its name is.
QString earlierCopyMarkPath(int itemID);
/// Where an item's copy to the album notes, beside those bytes, the path in the album that the copy is about to take.
QString albumCopyNotePath(int itemID);
/// For an album save of the item's copy: notes that path, lastingly, before the copy takes it, so that a start after a
/// kill can tell whether the copy is there. A note that cannot be written stops the save.
device::BeforeNaming notingAlbumCopyOf(int itemID);
/// Whether the album holds the item's copy, which holds what the file `contents` holds: the one place where that is
/// decided, by the path noted for it alone, whatever the album's size. Without a note, the copy is not known to be
/// there.
bool albumHoldsCopyOf(int itemID, const QString& contents);

/// Puts a file into the media folder together with its record, for any save but the camera's, so that the run may end
/// at any moment: what the next start finds is the library as it was, or the whole item, with its record and, where
/// one was asked, its copy in the album, made once and marked. While it is under way the item is in processing, and
/// RVAsynPhotoObserver::recoverLeftoverItems() settles one that a run left so.
///
/// The steps: the record of a new item is stored without its thumbnail and the item is listed; the file is written
/// aside; the record is stored as described; the album's bytes are kept; the file gets its name; the copy goes to the
/// album, its path noted first, and the record is marked; the item leaves the list. Each file that takes a name has its
/// data on the disk before, and its folder's names after.
///
/// One thread at a time, which may be any; it blocks on the disk. The record must outlive it.
class ItemWrite {
public:
    /// For a new item, whose record is stored at once without its thumbnail. `claimName` runs under the database's
    /// lock, which is held until the item is in processing, so that no other save takes the same name meanwhile: it
    /// gives the record its file name, or refuses. Empty when it refuses or the database does not take the record.
    [[nodiscard]] static std::optional<ItemWrite> ofNewItem(RVAPVInfo& record, const std::function<bool()>& claimName);
    /// For a stored item, whose file is replaced or which is copied to the album once more.
    [[nodiscard]] static ItemWrite ofStoredItem(RVAPVInfo& record);

    ItemWrite(ItemWrite&& other) noexcept;
    ItemWrite& operator=(ItemWrite&&) = delete;
    /// Unless finished, undoes it: a new item is gone, and a stored one is as it was.
    ~ItemWrite();

    /// Writes what becomes the item's file, into a file of its own. For a stored item, whose record a start settles by
    /// whether that file is there, its name is on the disk too when this returns. False when the disk does not take it.
    [[nodiscard]] bool writeFile(const QByteArray& contents);
    /// A whole file on the same disk becomes the item's file. It must not be the item's own.
    void moveFileIn(const QString& path);
    /// Also puts these bytes, an encoded picture, into the device's saved photos.
    void copyToAlbum(QByteArray picture);

    /// Stores the record as the caller has described it, gives the file its name and makes the album's copy. False,
    /// with all undone, when the record or the file could not be stored; the album's copy may fail alone.
    [[nodiscard]] bool finish();
    /// After finish(): None, or why the album did not take its copy.
    device::PhotoLibraryError albumCopyError() const { return albumCopyError_; }

private:
    ItemWrite(RVAPVInfo& record, bool isNew);
    bool land();
    bool moveIn(const QString& target);
    bool renamePartialFile(const QString& target);
    void abandon();

    RVAPVInfo* record_;
    bool isNew_;
    /// The mark of the stored item as the write began, which stays with its file.
    bool wasCopied_;
    /// The stored item's record as the write began, which abandon() puts back as it was.
    std::optional<RVAPVInfo> stored_;
    QByteArray storedPreview_;
    bool isOpen_ = true;
    bool hasPartialFile_ = false;
    bool isRecordStored_ = false;
    QString movedFrom_;
    std::optional<QByteArray> albumCopy_;
    device::PhotoLibraryError albumCopyError_ = device::PhotoLibraryError::None;
};

}  // namespace library
