#pragma once

#include "platform/ui/ImageView.h"

namespace net {
class HttpRequest;
}

namespace ui {

/// Shows a small picture from the web, such as an avatar. The pictures last seen stay in memory for all such views.
class RemoteImageView : public ImageView {
public:
    using ImageView::ImageView;

    /// The placeholder shows until the picture has arrived, and stays if it never does. An earlier load is given up.
    void load(const QString& url, const image::Image& placeholder);

private:
    void didReceive(const QByteArray& data);

    QString url_;
    std::shared_ptr<net::HttpRequest> request_;
};

}  // namespace ui
