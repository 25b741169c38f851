#pragma once

#include "collage/RVFreePuzzleConfig.h"
#include "collage/RVFreeStitchConfig.h"
#include "collage/RVPuzzleImage.h"
#include "collage/RVTemplateCollageConfig.h"
#include "frame/Scene.h"

#include <array>
#include <map>
#include <vector>

/// The collage in progress, which outlives the visits to the gallery and the collage screen. It is never stored.
class RVStitchConfiguration {
public:
    enum class Mode { Template = 1, Free = 2, Joined = 3 };
    using Source = std::shared_ptr<RVPuzzleImage>;

    static constexpr int kMaxSources = 8;

    const std::vector<Source>& stitchItemArray() const { return sources_; }

    /// One too many is ignored.
    void addSrcImage(Source source);
    /// An index out of range is ignored.
    void deleteSrcImage(int index);
    /// Replaces the source at `focusTag`, if there is one.
    void replaceWithImage(Source source);
    /// The three states start afresh too.
    void removeAllItems();

    /// Discards the collage with its loaded pictures and empties the temporary folder.
    void resetStitchConfig();

    RVTemplateCollageConfig templateCollageConfig;
    RVFreePuzzleConfig freePuzzleConfig;
    RVFreeStitchConfig freeStitchConfig;

    Mode stitchMode = Mode::Template;
    RVSceneTag fromTag = RVSceneTag::Home;  ///< Where the collage was started.
    RVSceneTag fromTagForStitchGallery = RVSceneTag::Home;
    int srcSingleImageIndex = 0;  ///< The gallery position of the photo on show in the viewer, or of the saved collage.
    bool lastSelectedIsCR = false;  ///< The last sources came from the device's photo library.
    bool isAddMoreCell = false;     ///< The next visit to the gallery adds sources.
    bool isReplaceCellImage = false;
    std::optional<int> focusTag;  ///< The index of the source that is being replaced.
    /// Decoded photos by item id.
    std::map<int, image::Image> imageCache;

private:
    std::array<RVCollageConfig*, 3> states() { return {&templateCollageConfig, &freePuzzleConfig, &freeStitchConfig}; }
    bool holds(int index) const { return index >= 0 && index < std::ssize(sources_); }

    std::vector<Source> sources_;
};
