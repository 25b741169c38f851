#pragma once

#include "platform/ui/View.h"

/// Covers the grid of an empty gallery, and leads to the camera.
class RVNoFileView : public ui::View {
public:
    explicit RVNoFileView(const QRectF& frame = {});

protected:
    void layoutSubviews() override;
};
