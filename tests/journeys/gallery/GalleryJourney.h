#pragma once

#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "platform/ui/Application.h"
#include "screens/gallery/RVGalleryViewController.h"
#include "screens/gallery/RVThumbnailView.h"
#include "screens/share/chooser/RVShareSSNSButton.h"
#include "support/journey/Journey.h"

namespace test {

/// The application with blank screens in place of those that the gallery leads to, unless a test launches it first.
class GalleryJourney : public Journey {
protected:
    GalleryJourney();

    void open(RVGalleryState state = RVGalleryState::NormalView);
    /// Records that share one file's thumbnail, for a library of some size.
    void addRecords(int count);
    void addPhotos(int count);

    RVThumbnailView& grid() const { return *find<RVThumbnailView>(); }
    /// The thumbnails that are on the screen, by their index.
    std::map<int, RVThumbnailItemView*> thumbs() const;
    void tapThumb(int index);
    void tapPicture(const QString& name);
    /// In the share chooser.
    void tapTarget(share::Target target);
    bool isEnabled(const QString& picture) const;

    static RVConfiguration& settings() { return RVConfiguration::instance(); }
    static QString albumPath(const QString& relative);

    /// What the last of the blank screens was opened with.
    SceneInfo handedOver_;
};

}  // namespace test
