#pragma once

#include "controls/FanfoldButton.h"
#include "screens/camera/RVOrientationView.h"
#include "screens/camera/board/RVOpComponent.h"

#include <QVariantMap>

#include <optional>

namespace ui {
class ImageView;
}  // namespace ui

namespace camera {
class DetailPanel;
}  // namespace camera

class RVGradienter;
class RVSelectViewButton;

/// The top bar: a clear sheet over the preview with the secondary controls in its corners, and the grid, the level and
/// the camera's details. Its controls act through action sequences and the notifications of BoardNotifications.h.
class RVCaptureOpView : public RVOrientationView, public FanfoldButtonDelegate {
public:
    explicit RVCaptureOpView(const QRectF& frame);

    /// RVOpComponent bits. The grid, the level and the details follow a new mask at the next updateUI().
    unsigned componentsMask() const { return componentsMask_; }
    void setComponentsMask(unsigned mask);
    /// Closes open lists, and shows what the mask and the settings ask for.
    void updateUI();

    /// 0 off, 1 on, 2 auto, 3 torch. Announces nothing.
    void setFlashBtnState(int state);
    /// These three announce a change just as if the user had made it.
    void setTSMode(int shape);
    void setCSMode(int mode);
    void setFrontFlashOn(bool on);
    /// Takes the switches of the more-information menu from the settings.
    void updateMoreInfoBtnStatus();

    /// Takes the user info of the media session's notification about exposure and the picked colour.
    void updateDetailInfo(const QVariantMap& info);

    /// Make everything transparent, and opaque again. The caller animates.
    void componentsHidden() { setComponentsAlpha(0); }
    void showComponents() { setComponentsAlpha(1); }
    void hideFanfoldButtonList();

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated) override;

private:
    struct Component {
        unsigned shownBy;
        std::shared_ptr<ui::View> view;
    };

    template <typename T, typename... Arguments>
    std::shared_ptr<T> addComponent(unsigned shownBy, QPointF center, Arguments&&... arguments);
    std::shared_ptr<ui::Button> addButton(RVOpComponent component, QPointF center, const QString& icon);
    std::shared_ptr<FanfoldButton> addChooser(RVOpComponent component, QPointF center, const QStringList& icons,
                                              const QStringList& onIcons = {});
    void addControls();
    void addLock(QPointF center);

    void updateButtonVisibility();
    void updateUIMoreInfoUI();
    void updateLockRing();
    void setComponentsAlpha(double alpha);
    void switchAction();
    void randEffect();

    void fanfoldButtonShowItems(FanfoldButton& button, bool shown) override;
    void fanfoldButtonSelectedItemChanged(FanfoldButton& button, int item) override;
    void fanfoldButtonItemSelectedStatusChanged(FanfoldButton& button, int position) override;

    std::vector<Component> components_;
    std::vector<std::shared_ptr<FanfoldButton>> choosers_;
    std::shared_ptr<ui::Button> switchButton_;
    std::shared_ptr<FanfoldButton> flashFullButton_;
    std::shared_ptr<FanfoldButton> flashLiteButton_;
    std::shared_ptr<FanfoldButton> frontFlashButton_;
    std::shared_ptr<FanfoldButton> moreInfoButton_;
    std::shared_ptr<FanfoldButton> tsModeButton_;
    std::shared_ptr<FanfoldButton> csModeButton_;
    std::shared_ptr<ui::ImageView> lockRing_;
    std::shared_ptr<RVSelectViewButton> selectButton_;
    std::shared_ptr<ui::ImageView> grid_;
    std::shared_ptr<RVGradienter> gradienter_;
    std::shared_ptr<camera::DetailPanel> detailPanel_;
    unsigned componentsMask_ = 0;
    std::optional<double> lastRandomEffectTime_;
};
