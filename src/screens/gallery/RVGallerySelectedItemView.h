#pragma once

#include "frame/RVStitchConfiguration.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "screens/gallery/GalleryRules.h"

/// One picked photo in the bar. A touch that ends on it takes it out.
class RVGallerySelectedItemViewCell : public ui::View {
public:
    static constexpr double kSide = 110;

    RVGallerySelectedItemViewCell(QPointF origin, const image::Image& thumb);
    void touchesEnded(const ui::Touches&) override { cellIsTouched(*this); }

    base::Signal<RVGallerySelectedItemViewCell&> cellIsTouched;
};

/// The strip under the grid that collects the photos of a collage. They stay here until its Collage button hands them
/// to the collage screen. Callers have checked each photo's size, and that there is room for it.
class RVGallerySelectedItemView : public ui::View {
public:
    using Source = RVStitchConfiguration::Source;
    static constexpr double kHeight = 160;

    explicit RVGallerySelectedItemView(const QRectF& frame);

    const std::vector<Source>& selectedArray() const { return selectedArray_; }
    int selectedItemCount() const { return static_cast<int>(selectedArray_.size()); }
    void setLastSource(RVGallerySource source) { lastSource_ = source; }

    void addPuzzleItem(Source source);
    /// Replaces the photo of the collage's focused cell, and returns to the collage.
    void replaceWithItem(Source source);
    void reset();
    /// Lets go of the loaded photos that neither the bar nor the open collage uses.
    void cleanCachePool() const;

protected:
    void layoutSubviews() override { updateUI(); }

private:
    std::shared_ptr<ui::Button> addButton(const QString& title, const QString& background);
    void cellIsTouched(RVGallerySelectedItemViewCell& cell);
    void updateUI();
    void previewStich();
    void openCollage() const;

    std::vector<Source> selectedArray_;
    RVGallerySource lastSource_ = RVGallerySource::Gallery;
    std::shared_ptr<ui::Button> previewBtn_;
    std::shared_ptr<ui::Label> countLabel_;
    /// Its subviews are the cells, in the order of the picks.
    std::shared_ptr<ui::ScrollView> itemScrollView_;
};
