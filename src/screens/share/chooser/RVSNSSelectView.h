#pragma once

#include "platform/ui/Indicators.h"
#include "platform/ui/ScrollView.h"
#include "screens/share/chooser/RVSNSSelectViewDelegate.h"

class RVShareSSNSButton;

/// The sheet that asks where to send the items. It shares nothing itself, and is shown once. It lies in the window's
/// overlay, which keeps it upright.
class RVSNSSelectView : public ui::View, public ui::ScrollViewDelegate {
public:
    /// Only a single item gets the one-tap button.
    enum class Items { Single, Several };

    explicit RVSNSSelectView(Items items);

    void setDelegate(Weak<RVSNSSelectViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void show();
    void dismiss();

    /// Where the tapped Instagram button lies in the sheet.
    QRectF instagramFrame() const { return instagramFrame_; }

private:
    void layoutSubviews() override;
    void scrollViewDidScroll(ui::ScrollView&) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override { pageControlUsed_ = false; }
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { pageControlUsed_ = false; }

    void addTargets();
    void addOneTapButton();
    void didButtonTaped(const RVShareSSNSButton& button);
    void didClickCancel();
    void chooseOneTapSharer();
    void tapPageControl();

    Weak<RVSNSSelectViewDelegate> delegate_;
    std::shared_ptr<View> containView_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::PageControl> pageControl_;
    std::vector<std::shared_ptr<RVShareSSNSButton>> buttons_;
    std::shared_ptr<View> oneTapBtn_;
    std::shared_ptr<View> cancelBtn_;
    QRectF instagramFrame_;
    bool closing_ = false;
    bool pageControlUsed_ = false;
};
