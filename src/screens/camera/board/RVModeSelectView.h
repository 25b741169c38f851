#pragma once

#include "screens/camera/RVModeInfo.h"
#include "screens/camera/RVOrientationView.h"

class RVModeItemButton;
class RVModeSelectView;

class RVModeSelectViewDelegate {
public:
    /// Also for the mode that is selected already, and for RVPhotoModeNone.
    virtual void modeSelectViewModeIsSelected(RVModeSelectView& chooser, int modeID) = 0;

protected:
    ~RVModeSelectViewDelegate() = default;
};

/// The mode chooser: a column with a button for each shooting mode.
class RVModeSelectView : public RVOrientationView {
public:
    explicit RVModeSelectView(const QRectF& frame, const std::vector<RVModeInfo>& modes = RVModeInfo::enabledModes());

    void setDelegate(Weak<RVModeSelectViewDelegate> delegate) { delegate_ = std::move(delegate); }

    /// The id of the highlighted mode; kNotFound at first.
    int selectedItem() const { return selectedItem_; }
    void setSelectedItem(int modeID);

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    void itemIsTouched(int modeID);

    Weak<RVModeSelectViewDelegate> delegate_;
    std::vector<std::shared_ptr<RVModeItemButton>> buttons_;
    int selectedItem_ = kNotFound;
};
