#include "platform/ui/ImageView.h"
#include "screens/camera/modes/panorama/RVPMKProgressView.h"
#include "support/ui/UiTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class PanoramaStrip : public test::UiTest {
protected:
    /// Where the thumbnails are drawn, from the left.
    std::vector<double> drawnThumbnails() const {
        std::vector<double> centres;
        for (const ui::ImageView* view : findAll<ui::ImageView>()) {
            const ui::Appearance drawn = view->presentation();
            if (!view->image().isNull() && drawn.bounds.size() == QSizeF(60, 60))
                centres.push_back(drawn.center.x());
        }
        return centres;
    }

    std::shared_ptr<RVPMKProgressView> strip = stage().add<RVPMKProgressView>();
};

TEST_F(PanoramaStrip, TheMarkerKeepsUpWithFramesKeptInQuickSuccessionAndTheTipEmptiesTheStrip) {
    strip->startTipAnim();
    strip->startThumbAnim();
    ui::View* marker = findPicture("pmkProgressThumb.png");
    ASSERT_TRUE(marker);

    // One frame every quarter of a second, and one of them without a thumbnail.
    QImage frame(120, 120, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    std::vector<double> markerTrail;
    for (int kept = 0; kept < 8; ++kept) {
        strip->addThumb(kept == 2 ? image::Image() : image::Image(frame));
        wait(0.25);
        markerTrail.push_back(marker->presentation().center.x());
    }
    EXPECT_TRUE(std::ranges::is_sorted(markerTrail));
    EXPECT_GE(markerTrail.back(), 5 * 60 + 50);
    wait(1);
    EXPECT_EQ(strip->thumbCount(), 8);
    EXPECT_THAT(drawnThumbnails(), ElementsAre(30, 90, 210, 270, 330, 390, 450));
    EXPECT_EQ(marker->presentation().center, QPointF(8 * 60 + 50, 30));

    strip->startTipAnim();
    wait(0.1);
    EXPECT_EQ(strip->thumbCount(), 0);
    EXPECT_TRUE(marker->isHidden());
    EXPECT_EQ(marker->center(), QPointF(50, 30));
}

}  // namespace
