#pragma once

#include "platform/ui/Indicators.h"
#include "platform/ui/WebView.h"
#include "screens/share/widgets/RVKPopupView.h"

class RVKOAuthView;
class RVKSharer;

class RVKOAuthViewDelegate {
public:
    virtual ~RVKOAuthViewDelegate() = default;
    /// The values are in responseData().
    virtual void oauthViewDidReceiveData(RVKOAuthView&) = 0;
    /// The user has refused.
    virtual void oauthViewDidFailReceiveData(RVKOAuthView&) = 0;
    /// See errorCode(). It never comes while the popup bounces.
    virtual void oauthViewDidFailLoad(RVKOAuthView&) = 0;
};

/// The login popup: it shows a network's page and watches where that goes. Screens use it through share::AccountLogin.
class RVKOAuthView : public RVKPopupView, public ui::WebViewDelegate {
public:
    explicit RVKOAuthView(std::shared_ptr<RVKSharer> sharer);

    void setOauthDelegate(Weak<RVKOAuthViewDelegate> delegate) { oauthDelegate_ = std::move(delegate); }
    void startWithURL(const QUrl& url) { webView_->load(url); }

    const QVariantMap& responseData() const { return responseData_; }
    /// sharekit::kNetworkError, or the web engine's own number.
    int errorCode() const { return errorCode_; }
    /// Whether the user has left "Follow us" ticked, which only Sina Weibo offers.
    bool willFollowFlag() const { return willFollowBtn_ && willFollowBtn_->isSelected(); }

private:
    void layoutSubviews() override;
    void viewDidAppear() override;
    void viewWillDismiss() override { webView_->setLive(false); }

    bool webViewShouldStartLoad(const QUrl& url, bool linkClicked) override;
    void webViewDidStartLoad() override { spinner_->start(); }
    void webViewDidFinishLoad() override;
    void webViewDidFailLoad(bool unreachable, int code) override;

    void addFollowBox();
    void stopSpinner();

    std::shared_ptr<RVKSharer> sharer_;
    Weak<RVKOAuthViewDelegate> oauthDelegate_;
    std::shared_ptr<ui::Label> snsName_;
    std::shared_ptr<ui::WebView> webView_;
    std::shared_ptr<ui::Spinner> spinner_;
    std::shared_ptr<View> followStrip_;
    std::shared_ptr<ui::Button> willFollowBtn_;
    QVariantMap responseData_;
    int errorCode_ = 0;
};
