#pragma once

#include "library/RVKUploadItem.h"
#include "platform/ui/Popover.h"

/// Hands one photo to Instagram, through a menu that stays up only as long as the hand-off is held.
class RVInstagramSharer : public base::Object {
public:
    /// The menu is shown in `bgView`.
    RVInstagramSharer(std::shared_ptr<RVKUploadItem> item, std::shared_ptr<ui::View> bgView);

    /// Removes the file that the last hand-off left.
    static void cleanupFiles();

    void setShowFromFrame(const QRectF& frame) { showFromFrame_ = frame; }
    /// Whether the menu is on show. A photo that is too small for Instagram is enlarged, in the item too.
    bool send();

private:
    void presentMenu();
    void openInInstagram();

    std::shared_ptr<RVKUploadItem> item_;
    std::shared_ptr<ui::View> bgView_;
    QRectF showFromFrame_;
    std::shared_ptr<ui::Popover> menu_;
};
