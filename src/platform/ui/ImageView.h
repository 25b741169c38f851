#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/View.h"

namespace ui {

/// Shows a picture, placed by its content mode. It takes no touches until it is told to.
class ImageView : public View {
public:
    explicit ImageView(const QRectF& frame = {}, image::Image image = {});
    /// As large as the picture.
    explicit ImageView(image::Image image, image::Image highlightedImage = {});

    const image::Image& image() const { return image_; }
    void setImage(image::Image image);
    const image::Image& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(image::Image image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    /// Shows the frames in turn instead of the picture, `duration` seconds a round; 0 rounds is for ever.
    void playFrames(std::vector<image::Image> frames, double duration, int rounds = 0);
    void stopFrames();
    bool isPlayingFrames() const { return frameTimer_.isActive(); }

    QSizeF sizeThatFits(QSizeF) const override { return image_.size(); }

private:
    void showImage();

    image::Image image_;
    image::Image highlightedImage_;
    bool highlighted_ = false;
    base::Timer frameTimer_{this};
};

}  // namespace ui
