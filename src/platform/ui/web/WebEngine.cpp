#include "platform/ui/web/WebEngine.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QNetworkCookie>
#include <QPointer>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace ui::web {
namespace {

class GuardedPage final : public QWebEnginePage {
public:
    GuardedPage(QWebEngineProfile* profile, PageClient& client, QObject* parent)
        : QWebEnginePage(profile, parent), client_(client) {}

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override {
        return client_.shouldNavigate(url, type == NavigationTypeLinkClicked);
    }
    /// A page may log its tokens.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

    PageClient& client_;
};

class EnginePage final : public QObject, public Page {
public:
    EnginePage(PageClient& client, QWidget* host, const QByteArrayList& cookies)
        : client_(client), view_(new QWebEngineView(host)) {
        // The view destroys its children in this order, and a page must go before its profile.
        auto* profile = new QWebEngineProfile;
        auto* page = new GuardedPage(profile, client, view_);
        profile->setParent(view_);

        view_->hide();
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        // What the page leaves unhandled must not reach the application's window as touches.
        view_->setAttribute(Qt::WA_NoMousePropagation);
        view_->setPage(page);
        shareCookies(*profile->cookieStore(), cookies);
        connect(page, &QWebEnginePage::loadingChanged, this, &EnginePage::loadingChanged);
        if (host)
            host->installEventFilter(this);
    }

    ~EnginePage() override {
        if (!view_)
            return;
        hide();
        view_->page()->disconnect(this);
        view_->page()->profile()->cookieStore()->disconnect(this);
        delete view_;
    }

    void load(const QUrl& url) override {
        if (view_)
            view_->load(url);
    }

    void runScript(const QString& script) override {
        if (view_)
            view_->page()->runJavaScript(script);
    }

    void show(const QRect& place, double zoom) override {
        if (!view_ || !view_->parentWidget())
            return;
        view_->setGeometry(place);
        view_->setZoomFactor(zoom);
        view_->show();
        view_->setFocus();
    }

    void hide() override {
        if (!view_ || view_->isHidden())
            return;
        view_->unsetCursor();
        view_->hide();
        view_->parentWidget()->setFocus();
    }

private:
    void shareCookies(QWebEngineCookieStore& store, const QByteArrayList& cookies) {
        for (const QNetworkCookie& cookie : QNetworkCookie::parseCookies(cookies.join('\n')))
            store.setCookie(cookie);
        connect(&store, &QWebEngineCookieStore::cookieAdded, this,
                [this](const QNetworkCookie& cookie) { client_.cookieDidChange(cookie.toRawForm(), false); });
        connect(&store, &QWebEngineCookieStore::cookieRemoved, this,
                [this](const QNetworkCookie& cookie) { client_.cookieDidChange(cookie.toRawForm(), true); });
    }

    void loadingChanged(const QWebEngineLoadingInfo& info) {
        using Info = QWebEngineLoadingInfo;
        if (info.status() == Info::LoadStartedStatus)
            client_.loadDidStart();
        else if (info.status() == Info::LoadSucceededStatus)
            client_.loadDidEnd(LoadResult::Loaded, 0);
        else if (info.errorDomain() == Info::ConnectionErrorDomain || info.errorDomain() == Info::DnsErrorDomain)
            client_.loadDidEnd(LoadResult::Unreachable, info.errorCode());
        else
            client_.loadDidEnd(LoadResult::Failed, info.errorCode());
    }

    /// Watches the host, to which the engine passes the keys that a page leaves alone. They are not for the hardware.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            client_.hostDidResize();
        return event->type() == QEvent::KeyPress && view_ && view_->isVisible() &&
               !static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ControlModifier);
    }

    PageClient& client_;
    /// The host destroys it if it goes first.
    QPointer<QWebEngineView> view_;
};

}  // namespace

extern "C" Q_DECL_EXPORT Page* glimmoraMakeWebPage(PageClient& client, QWidget* host, const QByteArrayList& cookies) {
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");
    return new EnginePage(client, host, cookies);
}

}  // namespace ui::web
