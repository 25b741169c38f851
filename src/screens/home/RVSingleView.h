#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

/// One item of the home wheel: an icon over a halo, its caption, and a spinner that orbits it while its screen opens.
/// Touches pass on to the wheel, except the end of a tap on the icon.
class RVSingleView : public ui::View {
public:
    RVSingleView(const QString& title, const QString& iconName);

    base::Signal<> tapped;

    void updateWithScale(double scale);
    void setHaloShown(bool shown) { halo_->setHidden(!shown); }
    void startLoading();
    void stopLoading();

    void touchesBegan(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    /// The item's square is mostly empty and overlaps its neighbours' icons.
    bool pointInside(QPointF point) const override { return icon_->frame().contains(point); }

private:
    double scale_ = 0;
    QPointF touchStart_;
    std::shared_ptr<ui::ImageView> halo_;
    std::shared_ptr<ui::ImageView> spinner_;
    std::shared_ptr<ui::ImageView> icon_;
    std::shared_ptr<ui::ImageView> plate_;
    std::shared_ptr<ui::Label> caption_;
};
