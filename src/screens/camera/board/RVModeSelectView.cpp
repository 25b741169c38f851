#include "screens/camera/board/RVModeSelectView.h"

#include "common/ViewTools.h"
#include "screens/camera/board/RVModeItemButton.h"

namespace {

constexpr int kRowCount = 9;
constexpr QPointF kFirstOrigin{2, 4};

}  // namespace

RVModeSelectView::RVModeSelectView(const QRectF& frame, const std::vector<RVModeInfo>& modes)
    : RVOrientationView(frame) {
    setContents(image::Image::named("modeSelectBG.png"));
    setClipsToBounds(true);
    QPointF origin = kFirstOrigin;
    for (const RVModeInfo& mode : modes) {
        const auto& button = buttons_.emplace_back(add<RVModeItemButton>(origin, mode));
        button->onTap(this, [this, modeID = mode.ID] { itemIsTouched(modeID); });
        origin.ry() += height() / kRowCount;
    }
}

void RVModeSelectView::setSelectedItem(int modeID) {
    selectedItem_ = modeID;
    for (const auto& button : buttons_)
        button->setSelected(button->tag() == modeID);
}

void RVModeSelectView::itemIsTouched(int modeID) {
    if (modeID != RVPhotoModeNone)
        setSelectedItem(modeID);
    delegate_.notify(&RVModeSelectViewDelegate::modeSelectViewModeIsSelected, *this, modeID);
}

void RVModeSelectView::updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) {
    RVOrientationView::updateOrientationFrom(from, to, animated);
    for (const auto& button : buttons_)
        common::updateOrientation(*button, from, to, animated);
}
