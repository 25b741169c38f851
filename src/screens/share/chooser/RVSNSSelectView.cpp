#include "screens/share/chooser/RVSNSSelectView.h"

#include "common/ImageTools.h"
#include "platform/base/Localization.h"
#include "platform/device/Usage.h"
#include "screens/share/accounts/AccountSettings.h"
#include "screens/share/chooser/ChooserLayout.h"
#include "screens/share/chooser/OneTapButton.h"
#include "screens/share/chooser/RVShareSSNSButton.h"
#include "screens/share/widgets/Overlay.h"
#include "sharekit/RVKShareService.h"

namespace {

constexpr double kSlideDuration = 0.3;
constexpr double kRise = 480;
constexpr QColor kDimmed{0, 0, 0, 179};

}  // namespace

RVSNSSelectView::RVSNSSelectView(Items items) {
    // Whoever listened to an earlier share hears nothing of this one.
    RVKShareService::shareService().setDelegate(nullptr);

    containView_ = add<View>();
    containView_->setContents(rvImageNamed("RVKSNS_MainBg.png").stretchable(0, 60));
    addTargets();
    if (items == Items::Single)
        addOneTapButton();

    const auto cancel = containView_->add<ui::Button>();
    cancel->setTitle(localized("Cancel"));
    cancel->setFont(ui::font(18));
    cancel->setBackgroundImage(rvImageNamed("RVKOneTap_CancelBtn.png").stretchable(20, 20));
    cancel->onTap(this, [this] { didClickCancel(); });
    cancelBtn_ = cancel;
}

void RVSNSSelectView::addTargets() {
    scrollView_ = containView_->add<ui::ScrollView>();
    scrollView_->setPagingEnabled(true);
    scrollView_->setShowsScrollIndicators(false);
    scrollView_->setDelegate(this);

    pageControl_ = containView_->add<ui::PageControl>();
    pageControl_->setHidesForSinglePage(true);
    pageControl_->on(ui::Control::kValueChanged, this, [this] { tapPageControl(); });

    for (share::TargetEntry& entry : share::chooserTargets()) {
        buttons_.push_back(scrollView_->add<RVShareSSNSButton>(std::move(entry)));
        const RVShareSSNSButton* button = buttons_.back().get();
        button->snsBtn().onTap(this, [this, button] { didButtonTaped(*button); });
    }
}

void RVSNSSelectView::addOneTapButton() {
    const std::shared_ptr<RVKSharer> account = share::oneTapAccount();
    const auto button = containView_->add<share::OneTapButton>(account.get());
    if (account) {
        button->onTap(this, [this, account] { delegate_.notify(&RVSNSSelectViewDelegate::chooseOneTap, account); });
        button->disclosure()->onTap(this, [this] { chooseOneTapSharer(); });
    } else {
        button->onTap(this, [this] { chooseOneTapSharer(); });
    }
    oneTapBtn_ = button;
}

void RVSNSSelectView::layoutSubviews() {
    if (closing_)
        return;
    const share::ChooserLayout layout(size(), oneTapBtn_ != nullptr);
    containView_->setFrame(layout.panel);
    scrollView_->setFrame(layout.grid);
    pageControl_->setFrame(layout.pageControl);
    cancelBtn_->setFrame(layout.cancel);
    if (oneTapBtn_)
        oneTapBtn_->setFrame(layout.oneTap);

    const int count = int(buttons_.size());
    for (int index = 0; index < count; ++index)
        buttons_[index]->setOrigin(layout.originOfTarget(index));
    pageControl_->setPageCount(layout.pageCount(count));
    pageControl_->setCurrentPage(0);
    scrollView_->setContentSize({width() * layout.pageCount(count), 0});
    if (scrollView_->contentOffset().x() > 0)
        scrollView_->setContentOffset({}, true);
}

void RVSNSSelectView::show() {
    share::coverWindow(retained(this));
    containView_->setTransform(QTransform::fromTranslate(0, kRise));
    ui::animate(kSlideDuration, [this] {
        setBackgroundColor(kDimmed);
        containView_->setTransform({});
    });
}

void RVSNSSelectView::dismiss() {
    if (std::exchange(closing_, true))
        return;
    containView_->setUserInteractionEnabled(false);
    ui::animate(
        kSlideDuration,
        [this] {
            setBackgroundColor(Qt::transparent);
            containView_->setTransform(QTransform::fromTranslate(0, 2 * kRise));
        },
        base::tied(this, [this](bool) { removeFromSuperview(); }));
}

void RVSNSSelectView::didButtonTaped(const RVShareSSNSButton& button) {
    const bool instagram = button.appTag() == share::Target::Instagram;
    if (instagram)
        instagramFrame_ = button.mapTo(this, button.bounds());
    if (const auto delegate = delegate_.lock()) {
        device::logEvent("SNSSelect", {{delegate->shareSourceName(), button.name()}});
        delegate->selectViewJumpto(button.appTag());
    }
    if (!instagram)
        dismiss();
}

void RVSNSSelectView::didClickCancel() {
    dismiss();
    delegate_.notify(&RVSNSSelectViewDelegate::selectViewDidClickCancelBtn);
}

void RVSNSSelectView::chooseOneTapSharer() {
    delegate_.notify(&RVSNSSelectViewDelegate::clickOneTapSharerSetting);
    dismiss();
}

void RVSNSSelectView::tapPageControl() {
    pageControlUsed_ = true;
    scrollView_->setContentOffset({pageControl_->currentPage() * width(), 0}, true);
}

void RVSNSSelectView::scrollViewDidScroll(ui::ScrollView& grid) {
    if (!pageControlUsed_ && grid.width() > 0)
        pageControl_->setCurrentPage(qRound(grid.contentOffset().x() / grid.width()));
}
