#pragma once

#include "library/MediaFolder.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/ScrollView.h"
#include "screens/viewer/ZoomLimits.h"

class RVAPVInfo;
class RVDisplayScrollView;
class RVPhotoDisplayView;
class RVVideoDisplayView;
namespace viewer {
class Playable;
}

class RVDisplayScrollViewDelegate {
public:
    virtual ~RVDisplayScrollViewDelegate() = default;
    /// Once it is clear that no second tap follows.
    virtual void pageWasTapped(RVDisplayScrollView& page) = 0;
    virtual void pagePlayStatusDidChange(RVDisplayScrollView& page) = 0;
    virtual void pageProgressDidChange(RVDisplayScrollView& page) = 0;
};

/// One page of the viewer: a zoomable photo or sonoprint, a video, or a placeholder for what cannot be read.
class RVDisplayScrollView : public ui::ScrollView, public ui::ScrollViewDelegate {
public:
    explicit RVDisplayScrollView(Weak<RVDisplayScrollViewDelegate> displayVC);

    /// Reads the item's record afresh, and shows the whole item.
    void display(int itemID);
    int itemID() const { return itemID_; }
    /// Null for an item that has gone.
    const std::shared_ptr<RVAPVInfo>& apvInfo() const { return apvInfo_; }
    /// Any for an item that has gone.
    library::MediaType type() const;
    bool isProcessing() const;

    /// Each is null unless the content is of that kind.
    RVPhotoDisplayView* photoView() const;
    RVVideoDisplayView* videoView() const;
    viewer::Playable* playable() const;

    /// Takes another frame, and shows the whole item in it.
    void refit(const QRectF& frame);
    /// These do nothing for content of another kind.
    void loadRealImg();
    void unLoadRealImg();
    void stop();

    void touchesBegan(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;

protected:
    void layoutSubviews() override;

private:
    ui::View* viewForZooming(ui::ScrollView&) override;
    void scrollViewDidZoom(ui::ScrollView&) override;
    void displayPhoto(std::shared_ptr<RVPhotoDisplayView> photo);
    void displayVideo();
    void setDisplayView(std::shared_ptr<ui::View> view);
    void showPlaceholder();

    Weak<RVDisplayScrollViewDelegate> displayVC_;
    int itemID_ = kNotFound;
    std::shared_ptr<RVAPVInfo> apvInfo_;
    viewer::ZoomLimits limits_;
    std::shared_ptr<ui::View> displayView_;
    std::shared_ptr<ui::View> placeholder_;
    std::shared_ptr<ui::Spinner> inProcessingIndicator_;
    base::Timer singleTap_{this};
};
