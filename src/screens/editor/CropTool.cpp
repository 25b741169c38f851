#include "screens/editor/CropTool.h"

#include "screens/editor/CropGeometry.h"
#include "screens/editor/RVEditFreeCorpView.h"

namespace editor {

void CropTool::open(ui::View& host, const Subject& subject, RVCropViewType type) {
    subject_ = subject;
    showOverlay(host, type);
    if (subject.appliedCrop)
        cropView_->applyCropRect(frameOfPixels(*subject.appliedCrop, displayScale()));
}

void CropTool::choose(RVCropViewType type) {
    if (!cropView_)
        return;
    const QRectF old = cropView_->getCropRect();
    showOverlay(*cropView_->superview(), type);
    cropView_->applyCropRect(frameForType(type, subject_.turned, old, subject_.pictureFrame.size()));
    touched_ = true;
}

void CropTool::close() {
    if (const auto overlay = std::exchange(cropView_, nullptr))
        overlay->removeFromSuperview();
    touched_ = false;
}

std::optional<QRect> CropTool::pendingCrop() const {
    if (!touched_)
        return std::nullopt;
    const QRectF frame = cropView_->getCropRect();
    const QRect whole({0, 0}, subject_.photoSize);
    const QRect area = coversPicture(frame, subject_.pictureFrame.size())
                           ? whole
                           : pixelsOfFrame(frame, displayScale(), subject_.photoSize);
    return area == subject_.appliedCrop.value_or(whole) ? std::nullopt : std::optional(area);
}

void CropTool::showOverlay(ui::View& host, RVCropViewType type) {
    close();
    const QRectF& area = subject_.displayArea;
    const RVEditCropView::Setup setup{subject_.pictureFrame.translated(-area.topLeft()), type, subject_.turned,
                                      displayScale()};
    cropView_ = type == RVCropViewType::Freedom ? host.add<RVEditFreeCorpView>(area, setup)
                                                : host.add<RVEditCropView>(area, setup);
    cropView_->needToSave.observe(this, [this](bool) { touched_ = cropView_ != nullptr; });
}

}  // namespace editor
