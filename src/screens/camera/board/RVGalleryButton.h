#pragma once

#include "platform/device/Hardware.h"
#include "platform/ui/View.h"

namespace ui {
class Button;
class ImageView;
class Spinner;
}  // namespace ui

/// The way to the gallery: the newest item's thumbnail, a badge that counts the new items, and a spinner while some
/// are still being processed.
class RVGalleryButton : public ui::View {
public:
    explicit RVGalleryButton(const QRectF& frame);

    void onTap(base::Owner owner, std::function<void()> action);
    bool isEnabled() const;
    void setEnabled(bool enabled);

    int newItemCount() const { return newItemCount_; }
    /// The badge is hidden at 0.
    void updateNumIcon(int count);
    void newItemIsTaken();

    void updateOrientationFrom(device::Orientation from, device::Orientation to, bool animated);

private:
    void listenToProcessing();
    void showAddNewItemAnim(const image::Image& thumbnail);
    void updateProcessingAnim();

    std::shared_ptr<ui::Button> button_;
    std::shared_ptr<ui::ImageView> icon_;
    std::shared_ptr<ui::ImageView> backThumbnail_;
    std::shared_ptr<ui::ImageView> frontThumbnail_;
    std::shared_ptr<ui::ImageView> mask_;
    std::shared_ptr<ui::Button> badge_;
    std::shared_ptr<ui::Spinner> spinner_;
    /// Observes in our place, so that a worker thread never holds the last reference to a view.
    std::shared_ptr<base::Object> listener_ = std::make_shared<base::Object>();
    int newItemCount_ = 0;
};
