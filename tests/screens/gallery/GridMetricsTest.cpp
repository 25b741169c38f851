#include "screens/gallery/GridMetrics.h"

#include <gtest/gtest.h>

namespace {

using gallery::GridMetrics;

const GridMetrics kPortrait({768, 980});
const GridMetrics kLandscape({1024, 724});

TEST(GridMetrics, ColumnsAreCentredAndNeverFewerThanOne) {
    const struct {
        QSizeF size;
        int columns;
        double side, left;
    } cases[] = {{{768, 1004}, 6, 117, 8}, {{1024, 724}, 8, 117, 9}, {{320, 460}, 3, 78, 33}, {{78, 460}, 1, 78, 0}};
    for (const auto& [size, columns, side, left] : cases) {
        const GridMetrics grid(size);
        EXPECT_EQ(std::tuple(grid.columns(), grid.thumbSide(), grid.columnLeft(0)), std::tuple(columns, side, left));
    }
}

TEST(GridMetrics, TheCurrentItemComesToRestNearTheTop) {
    EXPECT_EQ(kPortrait.offsetShowing(60, 600), 8 * 125);
    EXPECT_EQ(kLandscape.offsetShowing(80, 600), 9 * 125);
    EXPECT_EQ(kLandscape.offsetShowing(599, 600), 72 * 125);
    EXPECT_EQ(kPortrait.offsetShowing(-1, 600), 0);
    EXPECT_EQ(kPortrait.offsetShowing(20, 21), 0);
}

TEST(GridMetrics, ScrollingMovesTheCurrentItemByWholeRows) {
    EXPECT_EQ(kPortrait.followScroll(2, 44 + 10 * 125, 8), 62);
    EXPECT_EQ(kPortrait.followScroll(80, 44 + 10 * 125, 8), 80);
    EXPECT_EQ(kPortrait.followScroll(302, 0, 8), 50);
}

}  // namespace
