#pragma once

#include "platform/ui/View.h"
#include "platform/ui/web/WebEngine.h"

namespace ui {

class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;

    /// Asked before every navigation: the first load, links, forms and redirects.
    virtual bool webViewShouldStartLoad(const QUrl&, bool /*linkClicked*/) { return true; }
    virtual void webViewDidStartLoad() {}
    virtual void webViewDidFinishLoad() {}
    /// `unreachable` when there is no connection or no such host; `code` is the engine's own.
    virtual void webViewDidFailLoad(bool /*unreachable*/, int /*code*/) {}
};

/// Shows a web page, with the cookies of net::cookies. The page is a native widget over the whole view tree: nothing
/// can cover it and it follows no animation. So it shows only from its first load on and while the view is live;
/// otherwise the view is blank.
class WebView : public View, private web::PageClient {
public:
    explicit WebView(const QRectF& frame = {});

    void setDelegate(Weak<WebViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void load(const QUrl& url);
    void runScript(const QString& script);

    /// For its owner to set while the view is at rest and uncovered.
    void setLive(bool live);
    bool showsPage() const { return live_ && hasContent_ && window(); }

protected:
    void layoutSubviews() override { placePage(); }
    void didMoveToWindow() override { placePage(); }

private:
    bool shouldNavigate(const QUrl& url, bool linkClicked) override;
    void loadDidStart() override;
    void loadDidEnd(web::LoadResult result, int code) override;
    void cookieDidChange(const QByteArray& cookie, bool removed) override;
    void hostDidResize() override { setNeedsLayout(); }

    void placePage();
    std::shared_ptr<WebViewDelegate> delegateForEngine();

    Weak<WebViewDelegate> delegate_;
    bool live_ = false;
    bool hasContent_ = false;
    std::unique_ptr<web::Page> page_;
};

}  // namespace ui
