#include "collage/Geometry.h"
#include "collage/RVStitchResMgr.h"
#include "frame/RVStitchConfiguration.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"

namespace {

using testing::ElementsAre;
using Handler = RVStitchLayoutEditHandler;

void addSources(RVStitchConfiguration& record, int count) {
    record.removeAllItems();
    for (int source = 0; source < count; ++source)
        record.addSrcImage(std::make_shared<RVPuzzleImage>());
}

TEST(CellState, MirrorsAndTurnsWhatIsSeenWhateverCameBefore) {
    for (unsigned steps = 0; steps < 64; ++steps) {
        RVCollageCellConfig cell;
        QTransform expected;
        for (int step = 0; step < 6; ++step) {
            const bool turns = steps >> step & 1;
            turns ? cell.doRotate90() : cell.doFlipX();
            expected *= turns ? QTransform().rotate(90) : QTransform::fromScale(-1, 1);
        }
        EXPECT_EQ(cell.xyrTransform(), expected) << steps;
    }
}

TEST(CollageStates, EachKindKeepsItsOwnShareOfADeletionAndAReplacement) {
    RVStitchConfiguration record;
    addSources(record, 4);
    RVTemplateCollageConfig& grid = record.templateCollageConfig;
    RVFreePuzzleConfig& loose = record.freePuzzleConfig;
    RVFreeStitchConfig& strip = record.freeStitchConfig;
    loose.placeCells();
    for (const int index : {0, 1, 3})
        loose.bringToTop(index);
    grid.changeCellOrder(0, 2);
    strip.changeCellOrder(0, 3);
    for (RVCollageConfig* state : std::initializer_list<RVCollageConfig*>{&grid, &loose, &strip}) {
        state->cellsConfig[3].doFlipX();
        state->isDirty = false;
    }
    const QPointF lastPlace = loose.cellsConfig[3].pos;

    record.deleteSrcImage(1);
    EXPECT_THAT(grid.imgsOrder, ElementsAre(0, 1, 2));
    EXPECT_THAT(loose.cellsSequence(), ElementsAre(1, 0, 2));
    EXPECT_THAT(strip.imgsOrder, ElementsAre(2, 1, 0));
    EXPECT_TRUE(!grid.cellsConfig[2].flipX && loose.cellsConfig[2].flipX && strip.cellsConfig[2].flipX);
    EXPECT_TRUE(grid.isDirty && loose.isDirty && strip.isDirty);

    record.focusTag = 2;
    record.replaceWithImage(std::make_shared<RVPuzzleImage>());
    EXPECT_FALSE(loose.cellsConfig[2].flipX || strip.cellsConfig[2].flipX);
    EXPECT_EQ(loose.cellsConfig[2].pos, lastPlace);
}

TEST(CollageStates, AMissingLayoutFallsBackToTheFirst) {
    RVStitchConfiguration record;
    addSources(record, 3);
    record.freePuzzleConfig.layoutID = 99;
    record.freePuzzleConfig.placeCells();
    EXPECT_EQ(record.freePuzzleConfig.layoutID, 0);
    EXPECT_FALSE(record.freePuzzleConfig.cellsConfig[2].size.isEmpty());

    record.templateCollageConfig.selectLayout(2);
    record.deleteSrcImage(0);
    record.templateCollageConfig.matchLayoutToCount();
    EXPECT_EQ(record.templateCollageConfig.layout, RVStitchResMgr::getLayoutRes(2, 0));
}

TEST(LayoutEdges, AreDerivedAndMergedFromTheCells) {
    const auto three = Handler::calcHandlers({{0.5, 0, 0.5, 0.5}, {0, 0, 0.5, 1}, {0.5, 0.5, 0.5, 0.5}});
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].appressedZone, QRectF(0.5, 0, 0, 1));
    EXPECT_THAT(three[0].leftCells, ElementsAre(1));
    EXPECT_THAT(three[0].rightCells, ElementsAre(0, 2));
    EXPECT_EQ(three[1].appressedZone, QRectF(0.5, 0.5, 0.5, 0));

    EXPECT_TRUE(Handler::calcHandlers({{0, 0, 0.5, 0.4}, {0.5, 0.5, 0.5, 0.5}}).empty());
    EXPECT_EQ(Handler::calcHandlers({{0, 0, 0.495, 1}, {0.5, 0, 0.5, 1}}).size(), 1u);
    EXPECT_FALSE(collage::sharedEdge({0, 0.5, 0.4, 0}, {0.5, 0.5, 0.5, 0}));
}

TEST(CollageResources, EveryLayoutStillTilesTheSquareAfterItsEdgesAreDraggedAbout) {
    const collage::TemplateGeometry geometry({1440, 1920}, {576, 768});
    constexpr double kPadding = 40;
    const QRectF whole = geometry.cellFrame({0, 0, 1, 1}, kPadding);
    for (int count = 2; count <= RVStitchConfiguration::kMaxSources; ++count) {
        EXPECT_GE(RVStitchResMgr::layoutCount(count), 6);
        EXPECT_EQ(RVStitchResMgr::freeLayoutCount(count), RVStitchResMgr::freeLayoutCount(1));
        for (int index = 0; index < RVStitchResMgr::layoutCount(count); ++index) {
            const auto layout = RVStitchResMgr::getLayoutRes(count, index);
            SCOPED_TRACE(layout->icon.toStdString());
            ASSERT_EQ(layout->cellCount(), count);
            ASSERT_FALSE(layout->edgeEditHandlers.empty());
            for (int step = 0; step < 60; ++step)
                layout->moveEdge(step % int(layout->edgeEditHandlers.size()), QPointF(0.3, 0.3) * std::sin(step * 2.7));

            double area = 0;
            QRectF shown;
            for (const QRectF& cell : layout->grids) {
                area += cell.width() * cell.height();
                shown |= geometry.cellFrame(cell, kPadding);
                EXPECT_GT(std::min(cell.width(), cell.height()), RVStitchLayoutRes::kSmallestCell - 1e-9);
            }
            EXPECT_NEAR(area, 1, 1e-9);
            EXPECT_EQ(shown, whole);
        }
    }

    const auto dragged = RVStitchResMgr::getLayoutRes(2, 0);
    RVStitchResMgr::unloadStitchRes();
    EXPECT_NE(RVStitchResMgr::getLayoutRes(2, 0)->grids, dragged->grids);
}

TEST(CollageResources, OnePhotoHasLayoutsWithAMargin) {
    EXPECT_EQ(RVStitchResMgr::getLayoutRes(1, 0)->grids.at(0), QRectF(0, 0, 1, 1));
    ASSERT_GE(RVStitchResMgr::layoutCount(1), 3);
    for (int index = 1; index < RVStitchResMgr::layoutCount(1); ++index) {
        const QRectF cell = RVStitchResMgr::getLayoutRes(1, index)->grids.at(0);
        EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(cell) && cell.height() < 1) << index;
        EXPECT_NEAR(cell.center().x(), 0.5, 1e-3) << index;
    }
}

TEST(CollageResources, TheExtensionListFollowsTheBundles) {
    const auto bundled = RVStitchResMgr::resources().colors.size();
    const QVariantList colors{QVariantMap{{"color", "{ 10, 20, 30}"}, {"icon", "abc.png"}}, "stray",
                              QVariantMap{{"color", "{0,0,255,128}"}}};
    base::writePlist(RVStitchResMgr::extResConfigPath(), QVariantMap{{"Colors", colors}});
    RVStitchResMgr::unloadStitchRes();

    const auto& all = RVStitchResMgr::resources().colors;
    ASSERT_EQ(all.size(), bundled + 2);
    EXPECT_EQ(all[bundled].color, QColor(10, 20, 30));
    EXPECT_EQ(all[bundled].onIcon(), "abcOn.png");
    EXPECT_EQ(all.back().color, QColor(0, 0, 255, 128));
}

TEST(CollageBackground, EveryCombinationFillsThePictureInsideItsFrame) {
    collage::Background background;
    const int count = int(RVStitchResMgr::resources().combinations.size());
    background.stepCombination(-1);
    EXPECT_EQ(background.bgCombinationID, count - 1);

    int cutCorners = 0;
    for (int combination = 0; combination < count; ++combination) {
        background.stepCombination(1);
        EXPECT_NE(background.patternID == kNotFound, background.colorID == kNotFound);
        const QImage picture = background.framedPicture({500, 300}).bitmap();
        for (const QPoint inside : {QPoint(33, 33), QPoint(250, 33), QPoint(466, 266)})
            EXPECT_EQ(qAlpha(picture.pixel(inside)), 255) << combination;
        cutCorners += qAlpha(picture.pixel(0, 0)) == 0;
    }
    EXPECT_GT(cutCorners, 0);
    EXPECT_EQ(collage::wholeTileSize({200, 200}, {500, 300}), QSizeF(488, 272));
}

TEST(CollageGeometry, OfTheThreeKinds) {
    const collage::TemplateGeometry square({3200, 3200}, {300, 300});
    EXPECT_EQ(square.cellFrame({0, 0, 0.5, 1}, 6), QRectF(9, 9, 138.5, 282.5));
    EXPECT_EQ(square.cellFrame({0.5, 0, 0.5, 1}, 6), QRectF(153, 9, 138.5, 282.5));
    EXPECT_EQ(square.cellFrame({0, 0, 1, 1}, 14.3, 1).left(), 17);
    EXPECT_EQ(square.cellFrame({0, 0, 1, 1}, 14.3, 2).left(), 17.5);

    const QSizeF view(576, 768);
    EXPECT_EQ(collage::freeCellSize({300, 400}, {200, 200}), QSizeF(150, 200));
    EXPECT_EQ(collage::doubleTapFactor({200, 150}, view, true), 2);
    EXPECT_EQ(collage::doubleTapFactor({2000, 2400}, view, true), 0.5);
    EXPECT_EQ(collage::doubleTapFactor({40, 30}, view, false), 2);
    EXPECT_EQ(collage::pulledInside({700, 900}, view).toPoint(), QPoint(576, 745));
    EXPECT_EQ(collage::pulledInside({-50, 384}, view), QPointF(0, 384));

    const std::pair<double, QSize> strips[] = {
        {8000, {720, 8000}}, {9000, {360, 4500}}, {30000, {360, 15000}}, {36000, {300, 15000}}};
    for (const auto& [height, saved] : strips) {
        const std::vector<QSizeF> four(4, {680, (height - 40) / 4});
        EXPECT_EQ(collage::StripGeometry(four, 576, 0).finalSize(), saved);
    }
}

}  // namespace
