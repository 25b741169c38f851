#pragma once

#include "frame/Scene.h"
#include "platform/ui/Bars.h"

namespace gallery {

/// Fills the gallery's navigation bar and toolbar to suit its state.
class GalleryBars {
public:
    using Action = std::function<void()>;
    struct Actions {
        Action back, selectAll, startSelect, cancelSelect, wifi, finishPick, share, collage, remove;
    };
    struct Situation {
        RVGalleryState state = RVGalleryState::None;
        bool hasItems = false;
        bool hasSelection = false;
        int selectedPhotoCount = 0;
        /// Of the interface.
        QSizeF screenSize;
    };

    /// The actions run on behalf of the owner.
    GalleryBars(ui::NavigationItem& item, base::Owner owner, Actions actions);

    void update(const Situation& situation);
    /// The buttons of the navigation bar, until the next update.
    void disable();
    ui::View& wifiButton() const { return *wifiButton_; }

private:
    std::shared_ptr<ui::Button> makeLeftButton(RVGalleryState state) const;
    std::shared_ptr<ui::Button> makeIconButton(const QString& picture, QSizeF size, const Action& action) const;
    /// Returns the width that the title must keep clear of.
    double fillRightItem(const Situation& situation);
    ui::BarItems makeToolbarItems(const Situation& situation) const;

    ui::NavigationItem& item_;
    base::Owner owner_;
    Actions actions_;
    std::shared_ptr<ui::Button> leftButton_;
    std::shared_ptr<ui::Button> wifiButton_;
    std::shared_ptr<ui::Button> selectButton_;
};

}  // namespace gallery
