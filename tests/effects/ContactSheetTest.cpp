#include "effects/EffectNames.h"
#include "effects/support/Picture.h"
#include "support/Paths.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace effects {
namespace {

constexpr int kColumns = 8;
constexpr int kPerSheet = 6 * kColumns;
constexpr int kSheets = 7;
constexpr int kQuickPng = 80;
constexpr QSize kPicture(320, 240);
constexpr QSize kCell(244, 202);

class ContactSheet : public testing::TestWithParam<int> {};

QString captionOf(int id) {
    const auto row = std::ranges::find(eMaps, id, &EffectName::id);
    return QString("%1 %2").arg(id).arg(row == eMaps.end() ? "" : QString::fromStdString(std::string(row->name)));
}

/// Moves the sliders whose defaults change nothing, and lets the animations get going.
Picture showcase(int id, const Picture& photograph) {
    constexpr int kFrames = 40;  // Most rain drops miss the picture.
    const Instance effect = createInstance(id);
    if (IdRange{126, 129}.contains(id))
        set(effect, kAmeScalar, 75);
    set(effect, kAmeDecolorPos, AME_FLOATPOS{50, 90});
    Picture merge = Picture::mergePicture(id, kPicture.width(), kPicture.height());
    Picture picture = photograph;
    for (int frame = 0; frame < (IdRange{1036, 1037}.contains(id) ? kFrames : 1); ++frame) {
        picture = photograph;
        EXPECT_EQ(picture.run(effect, &merge), kAmeOk);
    }
    return picture;
}

TEST_P(ContactSheet, EveryEffectChangesAPhotographAndLeavesAPicture) {
    constexpr int kNoChannelId = 10;
    constexpr int kOnlyInFogId = 111;
    const Picture photograph = Picture::photograph(kPicture.width(), kPicture.height());
    const std::vector<int> ids = allEffectIds();
    ASSERT_EQ(ids.size(), 335U);
    ASSERT_LE(std::ssize(ids), kSheets * kPerSheet);

    QImage sheet(kColumns * kCell.width(), kPerSheet / kColumns * kCell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (int cell = 0; cell < kPerSheet && GetParam() * kPerSheet + cell < std::ssize(ids); ++cell) {
        const int id = ids[GetParam() * kPerSheet + cell];
        SCOPED_TRACE(id);
        const Picture picture = showcase(id, photograph);
        EXPECT_TRUE(picture != photograph || id == kOnlyInFogId);
        EXPECT_EQ(picture == Picture(picture.width(), picture.height(), picture.at(0, 0)), id == kNoChannelId);

        const QRect box({cell % kColumns * kCell.width(), cell / kColumns * kCell.height()}, kCell);
        painter.drawImage(box.topLeft(), picture.toImage().scaledToWidth(kCell.width() - 4, Qt::SmoothTransformation));
        painter.drawText(box.adjusted(2, 0, 0, -3), Qt::AlignBottom, captionOf(id));
    }
    painter.end();
    EXPECT_TRUE(sheet.save(test::screenshotPath(QString("effects-%1.png").arg(GetParam() + 1)), nullptr, kQuickPng));
}

INSTANTIATE_TEST_SUITE_P(Page, ContactSheet, testing::Range(0, kSheets));

}  // namespace
}  // namespace effects
