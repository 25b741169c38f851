#pragma once

#include "frame/Scene.h"
#include "platform/image/Metadata.h"
#include "screens/editor/Pipeline.h"

#include <QDateTime>

#include <optional>

namespace editor {

/// Removes the photo that a save which was cut short left in its file.
void removePhotoSetAside();

/// The photo that is being edited: where it comes from, its edits, and the way back into the library.
class Document {
public:
    enum class SaveMode { Overwrite, AsNew };
    enum class SaveResult {
        Saved,
        /// The save failed, and the edits are there as they were.
        EditsKept,
        /// The save failed, and the photo could not be had back, so its edits are gone with it: nothing is loaded until
        /// load().
        EditsLost,
    };

    explicit Document(const EditTarget& target)
        : record_(target.record), albumPicture_(target.originalImage), albumUrl_(target.referenceURL) {}

    /// Reads the photo afresh, without edits. False when it cannot be decoded. A photo of the device's library that
    /// came with its address is held only by the working copy, as one of the app's own items is: a later load reads its
    /// file again.
    bool load();

    /// After a save, the saved picture and its item are what is edited. After a failure the edits stay, and a photo
    /// that has a file has been read from it again; unless that file no longer holds the photo that was read, or the
    /// photo cannot be read back from where it waited.
    SaveResult save(SaveMode mode, RVCropViewType lastCropType = RVCropViewType::Original);

    /// The item to share. A photo of the device's library gets a new one at each call. Null on failure.
    std::shared_ptr<RVAPVInfo> itemForSharing();
    /// Removes the item that the last such call made, if it made one.
    void cancelSharing();

    /// Until it is saved, a photo of the device's library has no item that could be overwritten.
    bool isFromCameraRoll() const { return !record_; }
    Pipeline& pipeline() { return pipeline_; }

private:
    /// Tells a file from the same file written again: its size and when it was last written.
    struct FileStamp {
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const FileStamp&) const = default;
    };

    void setSelectedImage(Pipeline unedited);
    image::Image uneditedPhoto();
    /// Of the file that the photo is read from, if it has one and it exists.
    std::optional<FileStamp> photoFileStamp() const;

    std::shared_ptr<RVAPVInfo> record_;
    image::Image albumPicture_;
    QUrl albumUrl_;
    std::shared_ptr<RVAPVInfo> selectFromCameraRollApvInfo_;
    image::Metadata metadata_;
    /// Of the file when the photo was read from it or saved to it. Null for a photo that has no file.
    std::optional<FileStamp> photoFile_;
    Pipeline pipeline_;
};

}  // namespace editor
