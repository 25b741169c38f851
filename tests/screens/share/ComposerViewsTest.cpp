#include "platform/base/UserDefaults.h"
#include "screens/share/composer/MessageInput.h"
#include "screens/share/composer/PositionRow.h"
#include "screens/share/composer/RVKPlaceHolderTextView.h"
#include "screens/share/composer/attachments/RVKShareImagesView.h"
#include "screens/share/composer/keyboards/DeleteKey.h"
#include "support/SettingsFiles.h"
#include "support/ui/UiTest.h"

namespace {

class Keyboards : public test::UiTest {
protected:
    Keyboards() {
        turnDevice(ui::Orientation::Portrait);
        text_ = stage().add<ui::TextView>(QRectF(0, 0, 700, 200));
        input_ = std::make_shared<share::MessageInput>(text_, 768);
        input_->toggle(share::MessageInput::Keyboard::Emoticons);
        wait();
    }

    void insert(const QString& emoticon) {
        static_cast<RVKCustomEmotionsViewDlegate&>(*input_).didClickEmotion({emoticon, 1});
    }
    QPointF deleteKey() const { return centerOf(*findAll<share::DeleteKey>().front()); }

    std::shared_ptr<ui::TextView> text_;
    std::shared_ptr<share::MessageInput> input_;
};

TEST_F(Keyboards, OnlyTheLongestEmoticonBeforeTheCursorGoesInOnePiece) {
    type("keep");
    insert("^_^");
    insert("*^_^");
    type("a");
    for (const char* left : {"keep^_^*^_^", "keep^_^"}) {
        pressKey(Qt::Key_Backspace);
        EXPECT_EQ(text_->text(), left);
    }
    type("b");
    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(text_->text(), "keep^_^");
    tap(deleteKey());
    EXPECT_EQ(text_->text(), "keep");

    type("^_^");
    tap(deleteKey());
    EXPECT_EQ(text_->text(), "keep^_") << "it was forgotten when it left the text";
}

TEST_F(Keyboards, AHeldDeleteKeySpeedsUpAndStopsWhenItIsLetGo) {
    type("0123456789");
    press(deleteKey());
    wait(0.68);
    release();
    wait(1);
    EXPECT_EQ(text_->text(), "01234");
}

TEST_F(Keyboards, TheEmoticonsFillMoreThanOnePageAndKeepToTheirRows) {
    int position = 0;
    for (const RVKEmotionsModel& emotion : RVCustomEmotionsView::bundledEmotions()) {
        const int cell = position % 23;
        EXPECT_LE(cell + emotion.length, std::min(23, cell / 6 * 6 + 6)) << emotion.content.toStdString();
        position += emotion.length;
    }
    EXPECT_EQ(find<ui::PageControl>()->pageCount(), 2);
}

class Position : public test::UiTest {
protected:
    void SetUp() override {
        row_ = stage().add<share::PositionRow>(QRectF(0, 0, 768, share::PositionRow::kHeight));
        wait();
    }

    void placeDevice(const QString& place) {
        test::setDeviceValue("location", "latitude", "31.25");
        test::setDeviceValue("location", "longitude", "121.5");
        test::setDeviceValue("location", "place", place);
    }
    void toggle() { tap(QPointF(20, 26)); }
    RVAccurateLocationDelegate& listener() { return *row_; }

    std::shared_ptr<share::PositionRow> row_;
};

TEST_F(Position, IsAttachedOnlyWhileItsAddressIsOnShow) {
    toggle();
    EXPECT_EQ(dialog()->title(), "Please enable positioning");
    tapText("OK");

    placeDevice("");
    toggle();
    EXPECT_TRUE(sees("Cannot get current location"));
    EXPECT_FALSE(row_->position());

    placeDevice("The Bund");
    toggle();
    wait(20);
    EXPECT_TRUE(sees("The Bund"));
    EXPECT_EQ(row_->position().value().longitude, 121.5);

    tap(*findPicture("RVKFeature_CleanGPS.png"));
    listener().didGetAddress("Too late");
    EXPECT_FALSE(row_->position());
    EXPECT_EQ(texts(), QStringList());
}

TEST_F(Position, AnEmptyAddressAndSilenceAreFailures) {
    placeDevice("The Bund");
    for (const bool answers : {true, false}) {
        findAll<ui::Button>().front()->send(ui::Control::kTouchUpInside);
        RVAccurateLocation::instance().stop();
        listener().didBegginLoaction();
        wait(14);
        EXPECT_TRUE(sees("Achieving geographic information…"));
        if (answers)
            listener().didGetAddress("");
        else
            wait(2);
        EXPECT_TRUE(sees("Cannot get current location"));
        EXPECT_FALSE(row_->position());
    }
}

using Attachments = test::UiTest;

/// The middle of what is drawn in near white, the colour of the count, or nothing if there is none.
std::optional<QPointF> middleOfWhite(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) > 200 && qAlpha(picture.pixel(x, y)) > 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.isEmpty() ? std::nullopt : std::optional(QRectF(ink).center());
}

TEST_F(Attachments, TheCountStandsInTheMiddleOfItsBadge) {
    const auto stack = stage().add<RVKShareImagesView>(QRectF(10, 28, 150, 150));
    const std::tuple<int, QString, double> cases[] = {{1, "1", 23}, {9, "9", 23}, {10, "10", 31}, {100, "99+", 39}};
    for (const auto& [count, text, width] : cases) {
        SCOPED_TRACE(text.toStdString());
        QImage thumbnail(40, 30, QImage::Format_ARGB32_Premultiplied);
        thumbnail.fill(Qt::black);
        stack->setImagesArray(std::vector(count, image::Image(thumbnail)));
        const auto labels = findAll<ui::Label>();
        const auto label = std::ranges::find(labels, text, &ui::Label::text);
        ASSERT_NE(label, labels.end());
        ui::View& badge = *(*label)->superview();
        EXPECT_EQ(badge.frame().size(), QSizeF(width, 23));
        EXPECT_EQ((*label)->frame(), QRectF(4.5, 5, width - 10, 13));

        const double scale = 4;
        const auto middle = middleOfWhite(badge.snapshot(scale));
        ASSERT_TRUE(middle);
        EXPECT_NEAR(middle->x() / scale, width / 2, 1);
        EXPECT_NEAR(middle->y() / scale, 23.0 / 2, 1);
    }
}

using Hint = test::UiTest;

/// The columns of a picture that hold anything drawn.
std::pair<int, int> inkedColumns(const QImage& picture) {
    int left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 0)
                left = std::min(left, x), right = std::max(right, x);
        }
    }
    return {left, right};
}

TEST_F(Hint, StandsAtTheRightOnlyWhenTheFirstLanguageIsArabicOrHebrew) {
    for (const auto& [language, fromTheRight] :
         {std::pair{"ar", true}, {"he", true}, {"en", false}, {"ar-SA", false}, {"HE", false}, {"zh-Hans", false}}) {
        SCOPED_TRACE(language);
        base::UserDefaults::standard().setValue("AppleLanguages", QStringList{language, "ar"});
        stage().removeAllSubviews();
        stage().add<RVKPlaceHolderTextView>(QRectF(0, 0, 600, 200), ui::font(16), "Say something");
        wait();
        const auto labels = findAll<ui::Label>();
        const auto hint = std::ranges::find(labels, "Say something", &ui::Label::text);
        ASSERT_NE(hint, labels.end());
        const QImage picture = (*hint)->snapshot();
        const auto [left, right] = inkedColumns(picture);
        ASSERT_LT(left, right);
        // The hint's own edge, 8 points inside the text view's, is the one that the text touches.
        EXPECT_EQ((*hint)->frame().right(), 600 - 8);
        EXPECT_EQ(fromTheRight, picture.width() - right < left) << left << ".." << right;
    }
    base::UserDefaults::standard().setValue("AppleLanguages", {});
}
}  // namespace
