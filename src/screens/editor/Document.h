#pragma once

#include "frame/Scene.h"
#include "platform/image/Metadata.h"
#include "screens/editor/Pipeline.h"

namespace editor {

/// Removes the photo that a save which was cut short left in its file.
void removePhotoSetAside();

/// The photo that is being edited: where it comes from, its edits, and the way back into the library.
class Document {
public:
    enum class SaveMode { Overwrite, AsNew };

    explicit Document(const EditTarget& target)
        : record_(target.record), albumPicture_(target.originalImage), albumUrl_(target.referenceURL) {}

    /// Reads the photo afresh, without edits. False when it cannot be decoded. A photo of the device's library that
    /// came with its address is held only by the working copy, as one of the app's own items is: a later load reads its
    /// file again.
    bool load();

    /// After a save, the saved picture and its item are what is edited. After a failure, nothing has changed.
    bool save(SaveMode mode, RVCropViewType lastCropType = RVCropViewType::Original);

    /// The item to share. A photo of the device's library gets a new one at each call. Null on failure.
    std::shared_ptr<RVAPVInfo> itemForSharing();
    /// Removes the item that the last such call made, if it made one.
    void cancelSharing();

    /// Until it is saved, a photo of the device's library has no item that could be overwritten.
    bool isFromCameraRoll() const { return !record_; }
    Pipeline& pipeline() { return pipeline_; }

private:
    void setSelectedImage(Pipeline unedited);
    image::Image uneditedPhoto();

    std::shared_ptr<RVAPVInfo> record_;
    image::Image albumPicture_;
    QUrl albumUrl_;
    std::shared_ptr<RVAPVInfo> selectFromCameraRollApvInfo_;
    image::Metadata metadata_;
    Pipeline pipeline_;
};

}  // namespace editor
