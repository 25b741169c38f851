#include "platform/image/Image.h"
#include "render/REKCPUEffectData.h"
#include "render/REKEffectModel.h"
#include "render/RVCategory.h"
#include "render/Still.h"
#include "support/Paths.h"
#include "support/gl/Engine.h"

#include <QPainter>

#include <gmock/gmock.h>

namespace render {
namespace {

using test::meanDifference;

/// The grid of the jigsaws and the halftone, on which they equal their twins.
constexpr QSize kSize(480, 320);
/// The CPU's window filters treat the outermost pixels differently.
constexpr int kMargin = 3;
constexpr tag_ACOLOR kSkyBlue{.b = 220, .g = 150, .r = 90, .colorID = kAmeBlue};

/// How far a look may be from the CPU effect of its id: the mean difference of the channels, in levels.
constexpr double kTolerance = 1.5;
const std::map<uint32_t, double> kLooserTolerances{
    // Fisheye and Frescane magnify slight differences in how the picture or the paper is filtered.
    {1054, 3},
    {2205, 3},
    // TuneSharpness and OldFrame blur with a few taps where the CPU reads its whole window.
    {127, 3},
    {2203, 3},
    // NeonLight compares five of the CPU's nine means, and magnifies their range.
    {1053, 4},
};

/// Those that are random, that exist only on the GPU, or whose uniforms differ from the CPU's data on purpose.
const std::set<uint32_t> kWithoutTwin{0, 3, 44, 45, 46, 47, 48, 56, 149, 150, 151, 152, 50, 58, 157, 2198, 2222};
/// The film looks, which change with every frame.
const std::set<uint32_t> kFlickering{44, 45, 46, 47, 48, 56};

std::shared_ptr<REKEffectModel> modelOf(const REKEffectInfoPtr& info, Platform platform, int flip = 0) {
    auto model = std::make_shared<REKEffectModel>(info, kSize, QPointF(1, 1), platform, flip);
    model->setDecolorInfo_SelectedColor(kSkyBlue);
    return model;
}

QImage onCpu(const REKEffectInfoPtr& info, const QImage& picture) {
    const auto model = modelOf(info, Platform::CPU);
    AME_INST* instance = model->cpuData()->cEffHandle();
    if (info->supportedFlags() & Scalar) {
        const int scalar = static_cast<int>(std::lround(50 * info->defaultScalar()));
        SetAmEffect(instance, kAmeScalar, &scalar);
    } else if (info->name == "VignetteRadius") {
        const int scalar = static_cast<int>(std::lround(100 * info->defaultRadiusRatio()));
        SetAmEffect(instance, kAmeScalar, &scalar);
    }
    SetAmEffect(instance, kAmeDecolorColor, &kSkyBlue);
    return renderStill(model, picture);
}

double toleranceOf(uint32_t id) {
    return kLooserTolerances.contains(id) ? kLooserTolerances.at(id) : kTolerance;
}

/// The camera's looks in pages of a contact sheet, which keeps each test short.
class Looks : public testing::TestWithParam<int> {
public:
    static constexpr int kPages = 11;

protected:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr int kQuickPng = 80;

    Looks() {
        test::startEngine();
        QStringList ids;
        for (const auto& category : RVCategory::categoriesWithKey(kCommonCaptureCategoriesKey))
            ids += category->itemsID();
        EXPECT_LE(ids.size(), kPages * kColumns * kRows);
        for (const QString& id : ids.mid(GetParam() * kColumns * kRows, kColumns * kRows))
            looks.push_back(RVCategory::effectInfoWithEffectID(id.toInt()));
    }

    static void addToSheet(QImage& sheet, int index, const QImage& picture, const QString& caption) {
        QPainter painter(&sheet);
        const auto [row, column] = std::div(index, kColumns);
        const QRect cell(QPoint(column * kSize.width(), row * kSize.height()), kSize);
        painter.drawImage(cell, picture);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.drawText(cell, Qt::AlignBottom, caption);
    }

    const QImage photograph = test::photographOfSize(kSize);
    std::vector<REKEffectInfoPtr> looks;
};

TEST_P(Looks, DrawMatchTheirCpuTwinsAndSaveAsTheyPreview) {
    QImage sheet(kColumns * kSize.width(), kRows * kSize.height(), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int index = 0; const auto& look : looks) {
        const uint32_t id = look->effectID;
        SCOPED_TRACE(look->name.toStdString());
        const QImage preview = renderStill(modelOf(look, Platform::GPU), photograph);
        ASSERT_FALSE(preview.isNull());
        addToSheet(sheet, index++, preview, QString::number(id) + ' ' + look->displayName);

        EXPECT_EQ(preview == photograph, id == kNoEffectID);
        if (!kWithoutTwin.contains(id)) {
            EXPECT_LE(meanDifference(preview, onCpu(look, photograph), kMargin), toleranceOf(id));
        }
        if (!kFlickering.contains(id)) {
            EXPECT_LE(meanDifference(renderStill(modelOf(look, Platform::GPU, kFlipY), photograph), preview), 0.5);
        }
    }
    EXPECT_TRUE(
        sheet.save(test::screenshotPath(QString::asprintf("looks-%02d.png", GetParam() + 1)), nullptr, kQuickPng));
}

INSTANTIATE_TEST_SUITE_P(Page, Looks, testing::Range(0, Looks::kPages));

class Look : public testing::Test {
protected:
    Look() { test::startEngine(); }

    static std::shared_ptr<REKEffectModel> live(int id) {
        return modelOf(RVCategory::effectInfoWithEffectID(id), Platform::GPU);
    }

    const QImage photograph = test::photographOfSize(kSize);
};

TEST_F(Look, WesternIsGreyerAndBeachDarkerInTheCornersThanOnTheCpu) {
    QImage flat(kSize, QImage::Format_RGB32);
    flat.fill(qRgb(60, 120, 220));
    const auto both = [&](int id, QPoint at) {
        const auto model = live(id);
        return std::pair(renderStill(model, flat).pixelColor(at), onCpu(model->effectInfo(), flat).pixelColor(at));
    };
    // Blue lies 87 above the mean; 70 % desaturation in place of 50 % takes a fifth more of that.
    const auto [western, cpuWestern] = both(157, flat.rect().center());
    EXPECT_NEAR(cpuWestern.blue() - western.blue(), 17, 2);

    const auto [middle, cpuMiddle] = both(2222, flat.rect().center());
    EXPECT_NEAR(middle.blue(), cpuMiddle.blue(), 2);
    const auto [corner, cpuCorner] = both(2222, {0, 0});
    EXPECT_LT(corner.blue(), cpuCorner.blue() - 10);
}

TEST_F(Look, CartoonPaintsWithTheNearestColourOfItsPalette) {
    const auto model = live(58);
    QImage flat(kSize, QImage::Format_RGB32);
    for (const auto& [given, painted] : {std::pair<QRgb, QRgb>{0x000000, 0x000000},
                                         {0xFFFFFF, 0xFFFFFF},
                                         {0xFA0A05, 0xFF0000},
                                         {0x0AF505, 0x00FF00},
                                         {0x1C1A74, 0x191970}}) {
        flat.fill(QColor(given));
        EXPECT_EQ(renderStill(model, flat).pixel(flat.rect().center()), QColor(painted).rgb()) << std::hex << given;
    }
}

TEST_F(Look, TheBlursSoftenAnEdgeAndKeepTheToneBesideIt) {
    QImage edge(kSize, QImage::Format_RGB32);
    edge.fill(qRgb(200, 200, 200));
    QPainter(&edge).fillRect(0, 0, kSize.width() / 2, kSize.height(), Qt::black);
    for (const int id : {151, 152}) {
        const QImage blurred = renderStill(live(id), edge);
        const auto levelAt = [&](int x) { return qGreen(blurred.pixel(kSize.width() / 2 + x, kSize.height() / 2)); };
        EXPECT_NEAR(levelAt(20), 200, 1) << id;
        EXPECT_NEAR(levelAt(-2) + levelAt(1), 200, 2) << id;
        EXPECT_GT(levelAt(-2), 40) << id;
    }
}

TEST_F(Look, FilmFlickersAroundTheToneOfItsCpuTwin) {
    const auto coarse = [](const QImage& picture) {
        return picture.scaled(12, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    for (const int id : kFlickering) {
        const auto model = live(id);
        const QImage first = renderStill(model, photograph);
        EXPECT_LT(meanDifference(coarse(first), coarse(onCpu(model->effectInfo(), photograph))), 8) << id;
        bool changed = false;
        for (int frame = 0; frame < 10 && !changed; ++frame)
            changed = renderStill(model, photograph) != first;
        EXPECT_TRUE(changed) << id;
    }
}

TEST_F(Look, AZoomedLookIsThatLookOnTheZoomedPicture) {
    const auto zoomer =
        std::make_shared<REKEffectModel>(RVCategory::effectInfoWithEffectID(kNoEffectID), kSize, QPointF(2, 2));
    const QImage zoomed = renderStill(zoomer, photograph);
    for (const int id : {83, 155, 149, 1028, 1032, 1035}) {
        const auto model = live(id);
        const QImage expected = renderStill(model, zoomed);
        model->setScaleToCenter({2, 2});
        EXPECT_LT(meanDifference(renderStill(model, photograph), expected, kMargin), 2) << id;
    }
}

TEST_F(Look, TheTunnelFollowsItsCentreAndRadius) {
    const auto gpu = live(1032);
    const auto cpu = modelOf(gpu->effectInfo(), Platform::CPU);
    for (const auto& model : {gpu, cpu}) {
        model->setCenterLocation({0.25, 0.5});
        model->setRadiusRatio(0.3F);
    }
    EXPECT_LT(meanDifference(renderStill(gpu, photograph), renderStill(cpu, photograph)), 5);
}

TEST_F(Look, ACardTurnsWithTheDevice) {
    QImage flat(kSize, QImage::Format_RGB32);
    flat.fill(Qt::darkGray);
    const auto model = live(2192);
    const QImage resting = renderStill(model, flat);
    for (const auto& [direction, degreesToUpright] : {std::pair{2, 180}, {1, 90}, {0, -90}}) {
        model->setDirection(direction);
        const QImage turned = renderStill(model, flat);
        const QImage upright = turned.transformed(QTransform().rotate(degreesToUpright)).scaled(kSize);
        EXPECT_LT(meanDifference(upright, resting), meanDifference(turned, resting) / 2) << direction;
    }
}

TEST(Icons, EveryEffectHasOne) {
    for (const auto& [id, info] : RVCategory::allEffects())
        EXPECT_EQ(image::Image::named(info->icon).size(), QSizeF(80, 80)) << id.toStdString();
}

}  // namespace
}  // namespace render
