#pragma once

#include "screens/collage/RVCollageCell.h"

/// One whole photo of the joined strip.
class RVFreeStitchCell : public RVCollageCell {
public:
    explicit RVFreeStitchCell(Weak<RVCollageCellDelegate> delegate)
        : RVCollageCell(std::move(delegate), kLongPress | kStateBorder) {
        addSubview(contentImageView());
    }

private:
    void boundsDidChange(const QRectF&) override { contentImageView()->setFrame(bounds()); }
};
