#pragma once

/// What the editor worked on last.
struct RVEditConfiguration {
    bool srcImageIsFromCR = false;  ///< The photo comes from the device's photo library.
    unsigned currentEditEffectID = 0;
    unsigned currentEditWhiteSkinEffectID = 0;
};
