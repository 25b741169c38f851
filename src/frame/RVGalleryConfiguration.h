#pragma once

#include "frame/Scene.h"

/// Where the gallery stands, and how it was reached.
struct RVGalleryConfiguration {
    /// Sets `fromTag`, and for the home and the camera screen `firstFromTag` too.
    void setFromTag(RVSceneTag scene) {
        fromTag = scene;
        if (scene == RVSceneTag::Home || scene == RVSceneTag::Capture)
            firstFromTag = scene;
    }

    int curIndex = 0;  ///< The current item's position; -1 after the last item was deleted.
    RVSceneTag fromTag = RVSceneTag::None;
    RVSceneTag firstFromTag = RVSceneTag::None;
    RVGalleryState curState = RVGalleryState::None;
    int tipNumber = 0;  ///< New items the user has still to see, for the camera's badge.
    bool isSingle = false;
};
