#include "screens/share/composer/keyboards/RVCustomEmotionsView.h"

#include "common/ImageTools.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "screens/share/composer/keyboards/DeleteKey.h"

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr int kCellsPerPage = kColumns * kRows - 1;
constexpr QSizeF kKeySize{115, 60};
constexpr double kGap = 10;
/// From the grid's left edge to the page's right.
constexpr double kGridSpan = 760;
/// Below the last row of keys, so that the dots take none of their touches.
constexpr double kDotsTop = 282;

}  // namespace

std::vector<RVKEmotionsModel> RVCustomEmotionsView::bundledEmotions() {
    std::vector<RVKEmotionsModel> emotions;
    for (const QVariant& value : base::readPlist(base::bundlePath("RVKCustomEmotions.plist")).toList()) {
        const QVariantMap entry = value.toMap();
        emotions.push_back({entry["content"].toString(), entry["length"].toInt()});
    }
    return emotions;
}

RVCustomEmotionsView::RVCustomEmotionsView(double width, const std::vector<RVKEmotionsModel>& emotions)
    : View({0, 0, width, share::kKeyboardHeight}), myScroll_(add<ui::ScrollView>(bounds().translated(0, 4))),
      pageControl_(add<ui::PageControl>(QRectF(width / 2 - 50, kDotsTop, 100, height() - kDotsTop))) {
    setContents(rvImageNamed("RVKCustomKeyboard_KeyboardBG.png").stretchable(0, 4));
    myScroll_->setPagingEnabled(true);
    myScroll_->setBounces(false);
    myScroll_->setShowsScrollIndicators(false);
    myScroll_->setDelegate(this);
    pageControl_->setHidesForSinglePage(true);
    pageControl_->on(ui::Control::kValueChanged, this, [this] { tapPageControl(); });
    locateEmotions(emotions);
}

void RVCustomEmotionsView::locateEmotions(const std::vector<RVKEmotionsModel>& emotions) {
    const image::Image background = rvImageNamed("RVKCustomKeyboard_KeyBG.png").stretchable(10, 0);
    int position = 0;
    for (const RVKEmotionsModel& emotion : emotions) {
        const auto key =
            myScroll_->add<ui::Button>(keyFrame(position / kCellsPerPage, position % kCellsPerPage, emotion.length));
        key->setBackgroundImage(background);
        key->setTitle(emotion.content);
        key->setTitleColor(Qt::black);
        key->setFont(ui::boldFont(16));
        key->setExclusiveTouch(true);
        key->onTap(this,
                   [this, emotion] { delegate_.notify(&RVKCustomEmotionsViewDlegate::didClickEmotion, emotion); });
        position += emotion.length;
    }

    const int pages = std::max(1, (position + kCellsPerPage - 1) / kCellsPerPage);
    for (int page = 0; page < pages; ++page) {
        myScroll_->add<share::DeleteKey>(
            keyFrame(page, kCellsPerPage, 1), "RVKCustomKeyboard_DeleteBtn",
            base::tied(this, [this] { delegate_.notify(&RVKCustomEmotionsViewDlegate::didClickDeleteBtn); }));
    }
    myScroll_->setContentSize({pages * width(), height()});
    pageControl_->setPageCount(pages);
}

QRectF RVCustomEmotionsView::keyFrame(int page, int cell, int length) const {
    const int row = cell / kColumns;
    return {(page + 1) * width() - kGridSpan + (kKeySize.width() + kGap) * (cell % kColumns),
            kGap + (kKeySize.height() + kGap) * row, kKeySize.width() * length, kKeySize.height()};
}

void RVCustomEmotionsView::scrollViewDidScroll(ui::ScrollView&) {
    if (!pageControlUsed_)
        pageControl_->setCurrentPage(qRound(myScroll_->contentOffset().x() / myScroll_->width()));
}

void RVCustomEmotionsView::tapPageControl() {
    pageControlUsed_ = true;
    myScroll_->setContentOffset({pageControl_->currentPage() * width(), 0}, true);
}
