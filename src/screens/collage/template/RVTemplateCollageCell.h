#pragma once

#include "platform/ui/ScrollView.h"
#include "screens/collage/RVCollageCell.h"

/// A photo that always covers its cell, and can be panned and zoomed inside it.
class RVTemplateCollageCell : public RVCollageCell, public ui::ScrollViewDelegate {
public:
    static constexpr double kMaxZoom = 2;

    explicit RVTemplateCollageCell(Weak<RVCollageCellDelegate> delegate);

    /// Takes a new frame, and keeps the pan as far as it can.
    void place(const QRectF& frame);
    void applyTransform(const RVCollageCellConfig& config) override;
    /// Shows the stored zoom and pan, or stores them.
    void restoreZoomAndPan(const RVCollageCellConfig& config);
    void storeZoomAndPan(RVCollageCellConfig& config) const;

    void putToCenter();
    /// All the way in, or from there back out.
    void toggleZoom();

private:
    void fitPicture(QPointF pan);
    /// What is scrolled past, as a fraction of the zoomed picture.
    QPointF cellOffset() const;
    void setCellOffset(QPointF pan);

    ui::View* viewForZooming(ui::ScrollView&) override { return contentImageView().get(); }
    void scrollViewDidScroll(ui::ScrollView& scroller) override;
    void scrollViewDidEndDragging(ui::ScrollView&, bool) override { reportChange(); }
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { reportChange(); }
    void scrollViewDidZoom(ui::ScrollView& scroller) override;

    std::shared_ptr<ui::ScrollView> containerView_;
};
