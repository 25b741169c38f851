#include "screens/share/accounts/RVKOAuthView.h"

#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "platform/device/SettingsFile.h"
#include "platform/image/Palette.h"
#include "platform/ui/Window.h"
#include "screens/share/accounts/LoginRedirect.h"
#include "sharekit/RVKSharer.h"

namespace {

using sharekit::SharerType;

constexpr QMarginsF kPageMargins{19, 60, 19, 33};
constexpr double kTitleMiddle = 40;
constexpr double kFollowStripHeight = 42;

/// These networks serve pages whose viewport does not suit the popup.
QString viewportScript(SharerType network, QSizeF size) {
    if (network == SharerType::Youku) {
        return "function changeZoomFactor() {var element = document.createElement('meta');"
               "element.name = \"viewport\";"
               "element.content = \"minimum-scale=0.3; maximum-scale=2; initial-scale=1.0\";width = 576; height = 768;"
               "var head = document.getElementsByTagName('head')[0];head.appendChild(element);}changeZoomFactor()";
    }
    if (network == SharerType::Sina || network == SharerType::Tencent) {
        return base::format("document.getElementsByName(\"viewport\")[0].content = \"width=%f, height = %f, "
                            "initial-scale=1.0, minimum-scale=1.0, maximum-scale=1.0, user-scalable=no\"",
                            size.width(), size.height());
    }
    return {};
}

}  // namespace

RVKOAuthView::RVKOAuthView(std::shared_ptr<RVKSharer> sharer)
    : RVKPopupView(ui::kScreenSize * 0.75), sharer_(std::move(sharer)),
      snsName_(add<ui::Label>(QRectF(0, 0, 200, 30), sharer_->sharerName())), webView_(add<ui::WebView>()),
      spinner_(add<ui::Spinner>()) {
    snsName_->setFont(ui::font(20));
    snsName_->setAlignment(Qt::AlignHCenter);
    webView_->setDelegate(this);
    spinner_->setColor(Qt::gray);
    spinner_->start();
    if (sharer_->sharerType() == SharerType::Sina)
        addFollowBox();
}

void RVKOAuthView::addFollowBox() {
    followStrip_ = add<View>();
    followStrip_->setBackgroundColor(palette::kPaper);
    willFollowBtn_ = followStrip_->add<ui::Button>();
    willFollowBtn_->setImage(image::Image::named("RVKLogin_CheckOff@2x"));
    willFollowBtn_->setImage(image::Image::named("RVKLogin_CheckOn@2x"), ui::Button::kSelected);
    willFollowBtn_->setTitle(localized("Follow us"));
    willFollowBtn_->setTitleColor({75, 75, 75});
    willFollowBtn_->setTitleInsets({10, 0, -10, 0});
    willFollowBtn_->setFont(ui::font(20));
    willFollowBtn_->setSelected(true);
    willFollowBtn_->onTap(this, [this] { willFollowBtn_->setSelected(!willFollowBtn_->isSelected()); });
}

/// Nothing can lie over the page, so the tick box has a strip below it, and the spinner moves up beside the title.
void RVKOAuthView::layoutSubviews() {
    RVKPopupView::layoutSubviews();
    snsName_->setCenter({width() / 2, kTitleMiddle});
    QRectF page = bounds() - kPageMargins;
    if (followStrip_) {
        page.setHeight(page.height() - kFollowStripHeight);
        followStrip_->setFrame({page.bottomLeft(), QSizeF(page.width(), kFollowStripHeight)});
        willFollowBtn_->setFrame(followStrip_->bounds().adjusted(page.width() / 4, 0, -page.width() / 4, 0));
    }
    webView_->setFrame(page);
    spinner_->setCenter(webView_->showsPage() ? QPointF(page.right() - spinner_->width() / 2, kTitleMiddle)
                                              : page.center());
}

void RVKOAuthView::viewDidAppear() {
    webView_->setLive(true);
    setNeedsLayout();
}

bool RVKOAuthView::webViewShouldStartLoad(const QUrl& url, bool linkClicked) {
    using Outcome = share::Navigation::Outcome;
    const RVKAuthorize& authorizer = sharer_->oauth();
    const share::Navigation navigation =
        share::judgeNavigation({sharer_->sharerType(), authorizer.oauth_callback(), authorizer.authorizeURL(),
                                device::services().text("site", "home")},
                               url.toString(QUrl::FullyEncoded), linkClicked);
    if (navigation.outcome == Outcome::Delivered) {
        responseData_ = navigation.data;
        oauthDelegate_.notify(&RVKOAuthViewDelegate::oauthViewDidReceiveData, *this);
    } else if (navigation.outcome == Outcome::Refused) {
        oauthDelegate_.notify(&RVKOAuthViewDelegate::oauthViewDidFailReceiveData, *this);
    }
    return navigation.outcome == Outcome::Passing;
}

void RVKOAuthView::webViewDidFinishLoad() {
    if (const QString script = viewportScript(sharer_->sharerType(), webView_->size()); !script.isEmpty())
        webView_->runScript(script);
    stopSpinner();
}

void RVKOAuthView::webViewDidFailLoad(bool unreachable, int code) {
    base::performAfter(this, delayBeforeClosing(), [=, this] {
        errorCode_ = unreachable ? sharekit::kNetworkError : code;
        oauthDelegate_.notify(&RVKOAuthViewDelegate::oauthViewDidFailLoad, *this);
    });
    stopSpinner();
}

void RVKOAuthView::stopSpinner() {
    spinner_->stop();
    setNeedsLayout();
}
