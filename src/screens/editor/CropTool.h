#pragma once

#include "screens/editor/RVEditCropView.h"

namespace editor {

/// The crop tool between entering and leaving it: the overlay of the chosen type, and whether its frame still has to
/// be applied.
class CropTool : public base::Object {
public:
    /// The photo over which the overlay lies.
    struct Subject {
        QRectF displayArea;   ///< In the host.
        QRectF pictureFrame;  ///< In the host.
        QSize photoSize;
        bool turned = false;
        std::optional<QRect> appliedCrop;
    };

    /// Shows the applied crop again, if there is one.
    void open(ui::View& host, const Subject& subject, RVCropViewType type);
    /// Replaces the overlay, carrying the frame over to the new type.
    void choose(RVCropViewType type);
    void close();

    /// Null while the tool is closed.
    ui::View* overlay() const { return cropView_.get(); }
    /// What the frame covers, in pixels of the photo, if that is not what has been applied.
    std::optional<QRect> pendingCrop() const;

private:
    void showOverlay(ui::View& host, RVCropViewType type);
    double displayScale() const { return subject_.photoSize.width() / subject_.pictureFrame.width(); }

    Subject subject_;
    std::shared_ptr<RVEditCropView> cropView_;
    bool touched_ = false;
};

}  // namespace editor
