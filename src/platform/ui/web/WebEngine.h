#pragma once

#include <QByteArrayList>
#include <QRect>
#include <QUrl>

class QWidget;

/// What passes between ui::WebView and the module that holds the web engine. The engine is large and starts processes
/// of its own, so it is loaded only for the first page. The module links none of our libraries.
namespace ui::web {

enum class LoadResult { Loaded, Unreachable, Failed };

class PageClient {
public:
    virtual ~PageClient() = default;

    virtual bool shouldNavigate(const QUrl& url, bool linkClicked) = 0;
    virtual void loadDidStart() = 0;
    /// `code` is the engine's own number for a failure. A load that was refused or replaced counts as failed.
    virtual void loadDidEnd(LoadResult result, int code) = 0;
    virtual void cookieDidChange(const QByteArray& cookie, bool removed) = 0;
    virtual void hostDidResize() = 0;
};

/// A page that keeps nothing on the disk, in a native widget which starts hidden.
class Page {
public:
    virtual ~Page() = default;

    virtual void load(const QUrl& url) = 0;
    virtual void runScript(const QString& script) = 0;
    /// In the host. `zoom` is the host's pixels to a point.
    virtual void show(const QRect& place, double zoom) = 0;
    virtual void hide() = 0;
};

/// The caller owns the page, which must go before its client does. Without a host it is never seen.
using MakePage = Page*(PageClient& client, QWidget* host, const QByteArrayList& cookies);
inline constexpr char kMakePageSymbol[] = "glimmoraMakeWebPage";

}  // namespace ui::web
