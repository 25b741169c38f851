#pragma once

#include "screens/gallery/GalleryRules.h"
#include "screens/gallery/RVAlbumPicker.h"
#include "screens/gallery/RVThumbCell.h"

class RVCRController;
class RVGalleryController;
class RVSegmentedControl;
class RVThumbnailView;

namespace gallery {

class CameraRoll;

/// The part of the gallery that shows the items: the grid over one of the two sources, the switch between them, and
/// what stands in for the grid when there is nothing to show.
class GalleryBrowser : public ui::View, public RVAlbumPickerDelegate {
public:
    GalleryBrowser(const QRectF& frame, std::shared_ptr<RVGalleryController> items, Weak<EditViewDelegate> editDelegate,
                   std::shared_ptr<library::Selection> selection);

    /// Shows the items as they are listed now, and the settings' current one among them. With `afresh` the grid also
    /// forgets where it was scrolled to.
    void update(const StateTraits& traits, bool afresh);
    RVThumbnailView& thumbView() const { return *thumbView_; }

    RVGallerySource selectSource() const { return source_; }
    /// As if the user had moved the switch.
    void showCameraRoll();
    /// Null until the photo library is first shown.
    RVCRController* crController() const;

    void showAlbumPicker();
    void rvAlbumPickerDidSelectAlbum(RVAlbumPicker& picker, const device::Album& album) override;

    base::Signal<RVGallerySource> sourceChanged;

protected:
    void layoutSubviews() override;

private:
    void addSourceBar();
    void addAccessNotice();
    QRectF gridFrame() const;
    void selectSourceChanged();
    void updateThumbDataSource();
    void cameraRollInfoChanged();
    void reloadCR();
    void applicationCameBack();

    std::shared_ptr<RVGalleryController> items_;
    std::shared_ptr<CameraRoll> cameraRoll_;
    RVGallerySource source_ = RVGallerySource::Gallery;
    /// Where the grid stood in the source that is not on show.
    QPointF otherOffset_;
    bool needShowSavedPhotoEnd_ = true;

    std::shared_ptr<RVThumbnailView> thumbView_;
    std::shared_ptr<ui::View> noFileView_;
    std::shared_ptr<ui::View> accessNotice_;
    std::shared_ptr<ui::View> sourceSelectBar_;
    std::shared_ptr<RVSegmentedControl> sourceSegmentedControl_;
    std::shared_ptr<RVAlbumPicker> albumPicker_;
};

}  // namespace gallery
