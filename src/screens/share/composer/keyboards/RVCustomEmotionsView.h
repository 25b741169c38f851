#pragma once

#include "platform/ui/Indicators.h"
#include "platform/ui/ScrollView.h"
#include "sharekit/models/RVKEmotionsModel.h"

class RVKCustomEmotionsViewDlegate {
public:
    virtual ~RVKCustomEmotionsViewDlegate() = default;
    virtual void didClickEmotion(const RVKEmotionsModel&) {}
    /// Once for each press of the delete key, and for each repeat.
    virtual void didClickDeleteBtn() {}
};

/// The emoticon keyboard: pages of six by four cells, of which the last is a delete key. It only reports its keys.
class RVCustomEmotionsView : public ui::View, public ui::ScrollViewDelegate {
public:
    /// The bundle's list, which keeps each key within its row. Empty when it cannot be read.
    static std::vector<RVKEmotionsModel> bundledEmotions();

    RVCustomEmotionsView(double width, const std::vector<RVKEmotionsModel>& emotions);

    void setDelegate(Weak<RVKCustomEmotionsViewDlegate> delegate) { delegate_ = std::move(delegate); }

private:
    void scrollViewDidScroll(ui::ScrollView&) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override { pageControlUsed_ = false; }
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { pageControlUsed_ = false; }

    void locateEmotions(const std::vector<RVKEmotionsModel>& emotions);
    QRectF keyFrame(int page, int cell, int length) const;
    void tapPageControl();

    Weak<RVKCustomEmotionsViewDlegate> delegate_;
    std::shared_ptr<ui::ScrollView> myScroll_;
    std::shared_ptr<ui::PageControl> pageControl_;
    /// The dots keep still while the pages scroll to the one that was chosen on them.
    bool pageControlUsed_ = false;
};
