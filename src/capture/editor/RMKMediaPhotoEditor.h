#pragma once

#include "capture/editor/RMKMediaEditor.h"
#include "platform/device/Hardware.h"

#include <QVariant>

namespace gl {
class LabelAtlas;
}

/// The editor of photo sessions. It describes its scene for a snapshot, and stamps the date on a photo being saved.
class RMKMediaPhotoEditor : public RMKMediaEditor {
public:
    /// How the device was held, which decides the stamp's corner.
    void setOrientation(device::Orientation held) { orientation_ = held; }
    /// An empty text means no stamp.
    void setDateCreated(const QString& text) { dateCreated_ = text; }
    void setIgnoreDateCreated(bool ignore) { ignoreDateCreated_ = ignore; }

    /// One dictionary for each layer; that of a layer without a picture file is empty.
    QVariantList allImportInfomations() const;
    QVariantMap editorInfomations() const;

    /// Comes after adjustSpritesIfNeed(), which would take the stamp away again.
    void createDateLabelIfNeed();
    void adjustPositionAndScaleOfSpritesForSave() override;

private:
    bool ignoreDateCreated_ = true;
    device::Orientation orientation_ = device::Orientation::Portrait;
    std::shared_ptr<gl::LabelAtlas> dateLabel_;
    QString dateCreated_;
};
