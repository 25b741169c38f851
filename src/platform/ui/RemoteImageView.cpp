#include "platform/ui/RemoteImageView.h"

#include "platform/net/HttpRequest.h"

#include <QCache>

namespace ui {
namespace {

constexpr qsizetype kCacheBytes = 16 * 1024 * 1024;
constexpr QSize kLargestPicture{256, 256};

QCache<QString, image::Image>& cache() {
    static QCache<QString, image::Image> pictures(kCacheBytes);
    return pictures;
}

}  // namespace

void RemoteImageView::load(const QString& url, const image::Image& placeholder) {
    if (request_ && url == url_)
        return;
    url_ = url;
    request_.reset();
    if (const image::Image* known = cache().object(url))
        return setImage(*known);

    setImage(placeholder);
    if (!url.startsWith("http://") && !url.startsWith("https://"))
        return;
    request_ = net::HttpRequest::create(net::HttpMethod::Get, url);
    request_->onFinished(base::tied(this, [this](const net::HttpResponse& response) { didReceive(response.body); }));
    request_->onFailed(base::tied(this, [this](net::HttpError) { request_.reset(); }));
    request_->start();
}

void RemoteImageView::didReceive(const QByteArray& data) {
    request_.reset();
    const image::Image picture = image::Image::fromData(data, kLargestPicture);
    if (picture.isNull())
        return;
    cache().insert(url_, new image::Image(picture), picture.bitmap().sizeInBytes());
    setImage(picture);
}

}  // namespace ui
