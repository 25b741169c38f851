#pragma once

#include "collage/Background.h"
#include "collage/RVCollageConfig.h"

/// The state of the collage whose photos are joined into one tall strip.
class RVFreeStitchConfig : public RVCollageConfig {
public:
    void resetConfig() override {
        *this = {};
        isDirty = true;
    }
    /// The other photos keep their order and their mirroring.
    void deleteSrcImage(int index) override { removeSource(index); }

    /// Its frame is never drawn.
    collage::Background background{.frameID = 0, .patternID = 0};
    /// Where the strip was scrolled to; it outlives the view.
    QPointF lastContentOffset;
};
