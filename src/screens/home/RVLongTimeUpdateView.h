#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

/// Covers the home screen while the first start or an upgrade does its work.
class RVLongTimeUpdateView : public ui::View {
public:
    explicit RVLongTimeUpdateView(const QRectF& frame);

protected:
    void layoutSubviews() override;

private:
    /// Keeps the text readable over the wheel.
    std::shared_ptr<ui::View> card_;
    std::shared_ptr<ui::ImageView> backing_;
    std::shared_ptr<ui::ImageView> ring_;
    std::shared_ptr<ui::Label> label_;
};
