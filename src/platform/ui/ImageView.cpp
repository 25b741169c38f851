#include "platform/ui/ImageView.h"

namespace ui {

ImageView::ImageView(const QRectF& frame, image::Image image) : View(frame) {
    setUserInteractionEnabled(false);
    setImage(std::move(image));
}

ImageView::ImageView(image::Image image, image::Image highlightedImage) : View(QRectF({}, image.size())) {
    setUserInteractionEnabled(false);
    setImage(std::move(image));
    highlightedImage_ = std::move(highlightedImage);
}

void ImageView::setImage(image::Image image) {
    image_ = std::move(image);
    showImage();
}

void ImageView::setHighlightedImage(image::Image image) {
    highlightedImage_ = std::move(image);
    showImage();
}

void ImageView::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    showImage();
}

void ImageView::playFrames(std::vector<image::Image> frames, double duration, int rounds) {
    if (frames.empty())
        return;
    setContents(frames.front());
    const auto count = std::ssize(frames);
    frameTimer_.startRepeating(duration / double(count), [=, this, shown = ptrdiff_t{0}]() mutable {
        if (++shown == rounds * count)
            stopFrames();
        else
            setContents(frames[shown % count]);
    });
}

void ImageView::stopFrames() {
    frameTimer_.stop();
    showImage();
}

void ImageView::showImage() {
    if (!isPlayingFrames())
        setContents(highlighted_ && highlightedImage_ ? highlightedImage_ : image_);
}

}  // namespace ui
