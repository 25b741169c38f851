#include "vision/face/FaceEngine.h"

#include "support/Paths.h"
#include "support/Portraits.h"
#include "vision/face/Models.h"

#include <QImageReader>

#include <gmock/gmock.h>

#include <random>

namespace {

using test::Expression;
using testing::IsEmpty;
using testing::SizeIs;

constexpr QSize kFrame(320, 240);
constexpr ZQFDMode kModes[] = {ZQFDMode::Still, ZQFDMode::Video, ZQFDMode::QuickVideo};

struct Found {
    QRect rect;
    int level = 0;
};

class Engine {
public:
    explicit Engine(QSize size, ZQFDMode mode = ZQFDMode::QuickVideo)
        : param_{size.width(), size.height()}, mode_(mode) {
        reset();
    }

    void reset() { EXPECT_TRUE(FD_ZQInit(handle_, param_, mode_)); }

    /// The last answer, from left to right.
    std::vector<Found> see(const QImage& picture, int times = 1) {
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        std::vector<std::uint8_t> pixels(grey.width() * grey.height());
        for (int y = 0; y < grey.height(); ++y)
            std::copy_n(grey.constScanLine(y), grey.width(), &pixels[y * grey.width()]);

        std::array<ZQRect, kZQMaxFaces> rects;
        std::array<std::uint8_t, kZQMaxFaces> levels;
        int count = 0;
        while (times-- > 0)
            count = FD_ZQProcess(handle_, param_, pixels.data(), mode_, rects, levels);
        std::vector<Found> found;
        for (int i = 0; i < count; ++i)
            found.push_back({{rects[i].x, rects[i].y, rects[i].width, rects[i].height}, levels[i]});
        std::ranges::sort(found, {}, [](const Found& face) { return face.rect.x(); });
        return found;
    }

private:
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(kZQWorkBufferSize, 0xA5);
    ZQFDHandle handle_{buffer_.data(), kZQWorkBufferSize};
    ZQFDParam param_;
    ZQFDMode mode_;
};

QImage flat(QSize size, int level) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(level, level, level));
    return picture;
}

QImage personAt(const QRectF& face, Expression expression = Expression::Neutral) {
    QImage picture = flat(kFrame, 150);
    test::drawPerson(picture, face, expression);
    return picture;
}

void expectFace(const Found& found, const QRectF& face, Expression expression) {
    EXPECT_NEAR(found.rect.center().x(), face.center().x(), 0.12 * face.width());
    EXPECT_NEAR(found.rect.center().y(), face.center().y(), 0.12 * face.width());
    EXPECT_NEAR(found.rect.width(), face.width(), 0.25 * face.width());
    if (expression == Expression::Smiling)
        EXPECT_GE(found.level, 2);
    else
        EXPECT_EQ(found.level, 0);
}

TEST(FaceEngine, TellsTheSmilingPortraitFromTheNeutralOne) {
    for (const Expression expression : {Expression::Neutral, Expression::Smiling}) {
        for (const QSize size : {kFrame, QSize(240, 320), QSize(320, 180), QSize(512, 384), QSize(639, 479)}) {
            const QImage picture = test::portrait(expression, size);
            for (const ZQFDMode mode : kModes) {
                SCOPED_TRACE(testing::Message() << size.width() << " wide, mode " << int(mode));
                const std::vector<Found> found = Engine(size, mode).see(picture, 2);
                ASSERT_THAT(found, SizeIs(1));
                expectFace(found[0], test::portraitFace(size), expression);
            }
        }
    }
}

TEST(FaceEngine, GradesEachOfTwoFacesByItself) {
    const QRectF left(30, 70, 90, 90);
    const QRectF right(200, 50, 70, 70);
    QImage picture = personAt(left);
    test::drawPerson(picture, right, Expression::Smiling);

    const std::vector<Found> found = Engine(kFrame).see(picture, 5);
    ASSERT_THAT(found, SizeIs(2));
    expectFace(found[0], left, Expression::Neutral);
    expectFace(found[1], right, Expression::Smiling);
}

TEST(FaceEngine, ReportsAFaceFromItsSecondFrameUntilItLeavesOrIsForgotten) {
    const QImage picture = test::portrait(Expression::Neutral, kFrame);
    Engine engine(kFrame);
    EXPECT_THAT(engine.see(picture), IsEmpty());
    EXPECT_THAT(engine.see(picture), SizeIs(1));
    EXPECT_THAT(engine.see(flat(kFrame, 150)), IsEmpty());
    EXPECT_THAT(engine.see(picture), SizeIs(1));
    engine.reset();
    EXPECT_THAT(engine.see(picture), IsEmpty());
}

TEST(FaceEngine, FindsASmallFaceWhenItsStripComesAndThenFollowsIt) {
    Engine engine(kFrame);
    engine.see(flat(kFrame, 150));
    QRectF face(258, 80, 44, 44);
    // Frames 1 and 2 search the middle strips, and frame 3 the last.
    EXPECT_THAT(engine.see(personAt(face), 3), IsEmpty());
    for (int frame = 4; frame < 10; ++frame) {
        face.translate(-4, 2);
        const std::vector<Found> found = engine.see(personAt(face));
        ASSERT_THAT(found, SizeIs(1)) << "frame " << frame;
        EXPECT_TRUE(found[0].rect.contains(face.center().toPoint()));
    }
}

TEST(FaceEngine, SeesNoFaceInTheLandscape) {
    QImageReader reader(test::photographPath());
    reader.setScaledSize({408, 306});
    const QImage landscape = reader.read();
    for (const ZQFDMode mode : kModes)
        EXPECT_THAT(Engine(landscape.size(), mode).see(landscape, 5), IsEmpty());
}

TEST(FaceEngine, SeesNothingInFlatAndNoisyFramesOfAnySize) {
    std::mt19937 random(1);
    for (const QSize size : {QSize(1, 1), QSize(19, 300), QSize(20, 20), QSize(33, 35), QSize(639, 1), QSize(37, 639),
                             QSize(79, 81), QSize(321, 239)}) {
        QImage noise(size, QImage::Format_Grayscale8);
        std::generate_n(noise.bits(), noise.sizeInBytes(), std::ref(random));
        for (const ZQFDMode mode : kModes) {
            Engine engine(size, mode);
            for (const QImage& picture : {flat(size, 0), flat(size, 255), noise})
                EXPECT_THAT(engine.see(picture, 4), IsEmpty()) << size.width() << " wide, mode " << int(mode);
        }
    }
}

TEST(FaceEngine, KeepsFacesAtTheEdgesAndHugeOnesInsideTheFrame) {
    const QSize size(640, 640);
    for (const QRectF& face : {QRectF(0, 0, 120, 120), QRectF(518, 518, 120, 120), QRectF(150, 140, 350, 350)}) {
        QImage picture = flat(size, 255);
        test::drawPerson(picture, face, Expression::Smiling);
        const std::vector<Found> found = Engine(size).see(picture, 3);
        ASSERT_THAT(found, SizeIs(1)) << face.x();
        EXPECT_TRUE(picture.rect().contains(found[0].rect));
    }
}

TEST(FaceEngine, StaysInsideItsBufferAndFindsNothingUnlessSetUp) {
    const QImage grey = test::portrait(Expression::Neutral, kFrame).convertToFormat(QImage::Format_Grayscale8);
    const ZQFDParam param{kFrame.width(), kFrame.height()};
    std::vector<std::uint8_t> buffer(kZQWorkBufferSize);
    ZQFDHandle handle{buffer.data(), kZQWorkBufferSize};
    const auto facesWith = [&](const ZQFDParam& given) {
        std::array<ZQRect, kZQMaxFaces> rects;
        std::array<std::uint8_t, kZQMaxFaces> levels;
        return FD_ZQProcess(handle, given, grey.constBits(), ZQFDMode::Still, rects, levels);
    };
    EXPECT_EQ(facesWith(param), 0);

    ASSERT_TRUE(FD_ZQInit(handle, param, ZQFDMode::Still));
    buffer = std::vector<std::uint8_t>(handle.useLen);
    handle = {buffer.data(), handle.useLen};
    ASSERT_TRUE(FD_ZQInit(handle, param, ZQFDMode::Still));
    EXPECT_EQ(facesWith(param), 1);
    EXPECT_EQ(facesWith({160, 120}), 0);

    EXPECT_FALSE(FD_ZQInit(handle, {0, 0}, ZQFDMode::Still));
    EXPECT_FALSE(FD_ZQInit(handle, {.width = 100, .height = 100, .scale = 1024}, ZQFDMode::Still));
    --handle.BufferLen;
    EXPECT_FALSE(FD_ZQInit(handle, param, ZQFDMode::Still));
    EXPECT_EQ(facesWith(param), 0);
}

TEST(FaceModels, HaveTheirSizes) {
    const auto sizeOf = [](const auto& model) {
        std::size_t staged = 0;
        for (const face::Stage& stage : model.stages)
            staged += stage.count;
        EXPECT_EQ(staged, model.features.size());
        return std::pair<int, int>(staged, model.stages.size());
    };
    const auto& [faces, smiles] = face::Models::builtIn();
    EXPECT_EQ(sizeOf(faces.MD_QKLBP), std::pair(64, 8));
    EXPECT_EQ(sizeOf(faces.MD_LBP), std::pair(56, 8));
    EXPECT_EQ(sizeOf(faces.MD_Haar), std::pair(305, 13));
    EXPECT_EQ(sizeOf(faces.MD_MLBP), std::pair(73, 5));
    EXPECT_EQ(sizeOf(faces.MD_MLLBP), std::pair(81, 5));
    EXPECT_EQ(sizeOf(faces.MD_MRLBP), std::pair(86, 5));
    EXPECT_EQ(sizeOf(smiles.MD_SDHaar), std::pair(211, 10));
    EXPECT_EQ(sizeOf(smiles.MD_SDBHL), std::pair(110, 7));
    EXPECT_EQ(sizeOf(smiles.MD_SDSHL), std::pair(160, 7));
}

}  // namespace
