#include "platform/ui/WebView.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Paths.h"
#include "platform/device/Hardware.h"
#include "platform/net/Cookies.h"
#include "platform/ui/Host.h"

#include <QLibrary>

#include <unistd.h>

namespace ui {
namespace {

web::MakePage* loadEngine() {
    // The engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Login pages need no graphics card, and this way the window stays a plain one.
    // Nor then is the shared GL context needed for which the engine asks in the log; it would slow every start.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");

    QLibrary module(base::bundlePath("libweb_engine.so"));
    auto* makePage = reinterpret_cast<web::MakePage*>(module.resolve(web::kMakePageSymbol));
    if (!makePage)
        base::logWarning("Web pages cannot be shown: %@", module.errorString());
    return makePage;
}

}  // namespace

WebView::WebView(const QRectF& frame) : View(frame) {
    setBackgroundColor(Qt::white);
    base::notifications().addObserver(this, device::kOrientationDidChange, [this] { setNeedsLayout(); });
}

void WebView::load(const QUrl& url) {
    static web::MakePage* const makePage = loadEngine();
    if (!makePage) {
        base::post(this, [this] { loadDidEnd(web::LoadResult::Unreachable, 0); });
        return;
    }
    if (!page_)
        page_.reset(makePage(*this, Host::current() ? &Host::current()->widget() : nullptr, net::cookies::all()));
    page_->load(url);
}

void WebView::runScript(const QString& script) {
    if (page_)
        page_->runScript(script);
}

void WebView::setLive(bool live) {
    live_ = live;
    placePage();
}

void WebView::placePage() {
    if (!page_)
        return;
    if (!showsPage() || !Host::current())
        return page_->hide();
    const QRect place = Host::current()->placeOf(*this);
    page_->show(place, place.width() / width());
}

/// The delegate may release the view, and the engine does not survive losing a page inside that page's own call.
std::shared_ptr<WebViewDelegate> WebView::delegateForEngine() {
    base::post([self = retained(this)] {});
    return delegate_.lock();
}

bool WebView::shouldNavigate(const QUrl& url, bool linkClicked) {
    const auto delegate = delegateForEngine();
    return !delegate || delegate->webViewShouldStartLoad(url, linkClicked);
}

void WebView::loadDidStart() {
    if (const auto delegate = delegateForEngine())
        delegate->webViewDidStartLoad();
}

void WebView::loadDidEnd(web::LoadResult result, int code) {
    const bool unreachable = result == web::LoadResult::Unreachable;
    hasContent_ = hasContent_ || !unreachable;
    placePage();
    const auto delegate = delegateForEngine();
    if (delegate && result == web::LoadResult::Loaded)
        delegate->webViewDidFinishLoad();
    else if (delegate)
        delegate->webViewDidFailLoad(unreachable, code);
}

void WebView::cookieDidChange(const QByteArray& cookie, bool removed) {
    if (removed)
        net::cookies::remove(cookie);
    else
        net::cookies::insert(cookie);
}

}  // namespace ui
