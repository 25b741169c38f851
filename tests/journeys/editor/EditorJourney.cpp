#include "controls/RVCategorizedSelectView.h"
#include "frame/RVConfiguration.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Localization.h"
#include "platform/base/UserDefaults.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/Usage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/editor/PictureView.h"
#include "screens/editor/RVEditCropView.h"
#include "screens/editor/RVEditResource.h"
#include "screens/gallery/RVThumbnailView.h"
#include "screens/share/chooser/RVShareSSNSButton.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/Paths.h"
#include "support/gl/Engine.h"
#include "support/journey/Journey.h"
#include "support/ui/TextLines.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using test::meanDifference;

class Editor : public test::Journey {
protected:
    void edit(const EditTarget& target) {
        launch();
        goTo(RVSceneTag::EditView, {.editTarget = target});
        wait(1);
    }
    void editPhoto(QSize size = {400, 300}) {
        item = addPhoto(size);
        edit({.record = item, .fromTag = RVSceneTag::Home});
    }
    void choose(const QStringList& texts) {
        for (const QString& text : texts) {
            tapText(text);
            wait();
        }
    }
    void tapPicture(const QString& name) {
        const ui::View* view = findPicture(name);
        ASSERT_TRUE(view) << name.toStdString();
        tap(*view);
        wait();
    }
    void save(const QString& how) {
        tapPicture("editDone.png");
        choose({how});
        wait();
    }
    void shareTo(share::Target target) {
        choose({"Share"});
        const auto buttons = findAll<RVShareSSNSButton>();
        tap(*buttons.at(std::ranges::find(buttons, target, &RVShareSSNSButton::appTag) - buttons.begin()));
        wait(1);
    }
    /// What the picture view draws at this moment.
    QImage shown() const { return find<editor::PictureView>()->contents().bitmap(); }

    std::shared_ptr<RVAPVInfo> item;
};

TEST_F(Editor, EveryToolChangesThePictureAndDiscardingRestoresIt) {
    editPhoto({640, 480});
    screenshot("editor-start");
    const QImage original = shown();
    EXPECT_TRUE(sees("Back") && sees("Share"));

    const QStringList steps[] = {{"Auto"}, {"Effect", "Sunshine"}, {"Beauty", "Radiant"}};
    for (const QStringList& step : steps) {
        const QImage before = shown();
        choose(step);
        EXPECT_NE(shown(), before) << step.back().toStdString();
        screenshot("editor-" + step.back().toLower());
    }
    EXPECT_FALSE(sees("Back") || sees("Share"));
    const QImage edited = shown();
    press({384, 400});
    EXPECT_EQ(shown(), original);
    release();
    EXPECT_EQ(shown(), edited);

    choose({"General", "Crop", "Adjust", "Saturation"});
    const QPointF middle = centerOf(*find<ui::Slider>());
    drag(middle, middle - QPointF(300, 0));
    EXPECT_NE(shown(), edited);
    screenshot("editor-adjust");
    choose({"Original"});
    EXPECT_EQ(shown(), edited);
    EXPECT_FALSE(find<ui::Slider>());

    tapPicture("editCancel.png");
    choose({"Discard changes"});
    EXPECT_EQ(shown(), original);
    EXPECT_THAT(base::readFile(device::usageLogPath())->toStdString(),
                testing::AllOf(testing::HasSubstr("EditEnhanceAuto"), testing::HasSubstr("EditAdjustSaturation")));
    choose({"Back"});
    EXPECT_EQ(scene(), RVSceneTag::Home);
}

TEST_F(Editor, AnOverwrittenPhotoShowsAtOnceInTheGalleryAndTheViewer) {
    addPhoto({320, 240});
    item = addPhoto({320, 240});
    addPhoto({320, 240});
    const auto middleThumb = [&]() -> ui::View& {
        wait(1);
        const auto thumbs = findAll<RVThumbnailItemView>();
        return *thumbs.at(std::ranges::find(thumbs, 1, &RVThumbnailItemView::tbIndex) - thumbs.begin());
    };
    launch();
    wait(3);
    tapPicture("homeEdit");
    ASSERT_TRUE(waitFor([&] { return scene() == RVSceneTag::Gallery; }, 3));
    const QImage thumbBefore = middleThumb().snapshot();
    tap(middleThumb());
    wait(2);
    choose({"General", "Crop", "Rotate", "Flip"});
    wait();
    save("Overwrite Original");
    choose({"Back"});
    ASSERT_EQ(scene(), RVSceneTag::Gallery);
    EXPECT_LT(meanDifference(middleThumb().snapshot(), thumbBefore.mirrored()), 6);

    goTo(RVSceneTag::Gallery, {.galleryState = RVGalleryState::NormalView});
    tap(middleThumb());
    wait(1);
    tapPicture("editBarBtn.png");
    wait(2);
    choose({"General", "1:1"});
    save("Overwrite Original");
    choose({"Back"});
    wait(1);
    EXPECT_TRUE(sees("2/3"));
    EXPECT_TRUE(std::ranges::any_of(
        findAll<ui::View>(), [](const ui::View* view) { return view->contents().pixelSize() == QSize(240, 240); }));
}

TEST_F(Editor, EachToolRemembersItsChoice) {
    editPhoto();
    choose({"Effect", "Light", "Artistic", "Sketch"});
    screenshot("editor-categories");
    tap({400, 300});
    EXPECT_FALSE(sees("Classic"));
    const QImage sketched = shown();
    choose({"Beauty", "Effect"});
    EXPECT_TRUE(sees("Artistic") && sees("Sketch") && findPicture("EffectSelect.png"));
    EXPECT_EQ(shown(), sketched);
}

class EffectNames : public Editor, public testing::WithParamInterface<const char*> {};

TEST_P(EffectNames, EveryEffectNameShowsWhole) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{GetParam()});
    editPhoto();
    choose({localized("Effect")});
    // The light effects show first, and the artistic ones have the longest names.
    const auto& categories = RVEditResource::instance().effectCategories;
    const auto artistic = std::ranges::find(categories, QString("Artistic"), &RVEditEffectRes::displayName);
    ASSERT_NE(artistic, categories.end());
    for (const auto category : {categories.begin(), artistic}) {
        SCOPED_TRACE(category->displayName.toStdString());
        if (category != categories.begin())
            choose({localized(categories.front().displayName), localized(category->displayName)});
        const RVCategorizedSelectView& strip = *find<RVCategorizedSelectView>();
        QSet<QString> names;
        for (const RMKEffectInfoRes& effect : category->effectArray)
            names << localized(effect.displayName);
        // The strip holds cells only for what is in sight, so it is scrolled along to its end.
        for (int step = 0; step < 20 && !names.isEmpty(); ++step) {
            for (const ui::Label* label : findAll<ui::Label>()) {
                if (label->isDescendantOf(strip) && names.remove(label->text()))
                    test::expectWholeTextThatFits(*label);
            }
            scroll(centerOf(strip), {-300, 0});
            wait();
        }
        EXPECT_TRUE(names.isEmpty()) << "never seen: " << names.values().join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(InEitherLanguage, EffectNames, testing::Values("en", "zh-Hans"));

TEST_F(Editor, ACropFollowsTurnsAndFlipsAndIsSavedAsANewItem) {
    editPhoto({900, 675});
    const auto bytes = base::readFile(item->filePath());
    choose({"General", "1:1"});
    screenshot("editor-crop");
    choose({"Crop", "Rotate"});
    EXPECT_EQ(shown().size(), QSize(640, 640));
    choose({"Turn Right", "Mirror"});
    wait();
    screenshot("editor-rotate");

    choose({"Crop", "Crop"});
    EXPECT_EQ(shown().size(), QSize(480, 640)) << "the whole photo is shown while cropping";
    choose({"3:2"});
    const auto* overlay = find<RVEditCropView>();
    const QPointF corner = pointOf(*overlay, overlay->getCropRectRelativeToSelf().bottomRight());
    press(corner);
    moveTo(corner - QPointF(100, 150));
    screenshot("editor-crop-turned");
    release();

    save("Save as New");
    EXPECT_EQ(base::readFile(item->filePath()), bytes);
    ASSERT_EQ(RVAPVInfo::itemCountWithType(), 2);
    const image::Image saved = image::Image::fromFile(RVAPVInfo::lastItem()->filePath());
    EXPECT_EQ(saved.pixelSize(), QSize(334, 501));
    EXPECT_LT(meanDifference(saved.bitmap(), shown()), 4);
    EXPECT_TRUE(sees("Back") && sees("Auto"));
}

TEST_F(Editor, AFreeStrokeCropsAndOverwritesTheOriginal) {
    editPhoto({752, 564});
    choose({"General", "Free"});
    press({200, 100});
    moveTo({200, 400});
    moveTo({500, 358});
    screenshot("editor-stroke");
    release();
    tapPicture("editDone.png");
    screenshot("editor-save");
    choose({"Overwrite Original"});
    ASSERT_EQ(RVAPVInfo::itemCountWithType(), 1);
    EXPECT_EQ(image::Image::fromFile(item->filePath()).pixelSize(), QSize(300, 242));
    EXPECT_NE(RVAPVInfo::lastItem()->thumbnailData(), item->thumbnailData());
}

TEST_F(Editor, APhotoOfTheDeviceIsSharedAndSavedAsANewItem) {
    edit({.originalImage = image::Image::fromFile(test::photographPath(), {400, 300})});
    choose({"Share"});
    screenshot("editor-share");
    ASSERT_EQ(RVAPVInfo::itemCountWithType(), 1);
    EXPECT_EQ(RVConfiguration::instance().shareConfiguration.shareItemArray.at(0).DBIndex,
              RVAPVInfo::lastItem()->itemID());
    choose({"Cancel"});
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 0);

    choose({"Auto"});
    save("Save");
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
    choose({"Weight"});
    tapPicture("editDone.png");
    EXPECT_TRUE(sees("Overwrite Original"));
}

TEST_F(Editor, DiscardingTheChangesToAPhotoOfTheDeviceReadsItsFileAgain) {
    const QString path = device::photoLibraryFolder() + "/Holiday/one.jpg";
    ASSERT_TRUE(base::makeFolder(QFileInfo(path).path()));
    ASSERT_TRUE(base::writeFile(path, base::readFile(test::photographPath()).value()));
    const device::Asset asset = device::assetForUrl(QUrl::fromLocalFile(path)).value();
    edit({.originalImage = asset.fullImage(), .referenceURL = asset.url(), .fromTag = RVSceneTag::Home});
    const QImage original = shown();
    choose({"Auto"});
    EXPECT_NE(shown(), original);
    tapPicture("editCancel.png");
    choose({"Discard changes"});
    EXPECT_EQ(shown(), original);
    choose({"Auto"});
    save("Save");
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 1);
    EXPECT_EQ(image::Image::fromFile(RVAPVInfo::lastItem()->filePath()).pixelSize(), asset.dimensions());
}

TEST_F(Editor, WhatWasSavedIsWhatGetsShared) {
    editPhoto();
    RVConfiguration::instance().copyCamerRoll = false;
    choose({"Auto"});
    save("Save as New");
    shareTo(share::Target::Album);
    const auto albums = device::scanAlbums();
    ASSERT_EQ(albums->size(), 1u);
    EXPECT_EQ(base::readFile(albums->front().assets.at(0).path), base::readFile(RVAPVInfo::lastItem()->filePath()));

    shareTo(share::Target::Composer);
    EXPECT_EQ(scene(), RVSceneTag::Share);
}

TEST_F(Editor, AFailedSaveIsReportedAndKeepsTheEdits) {
    editPhoto();
    choose({"Auto"});
    const QImage edited = shown();
    base::removePath(library::mediaPath());
    base::writeFile(QDir::cleanPath(library::mediaPath()), "in the folder's way");
    save("Save as New");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->message(), "The photo could not be saved. Your changes are still here.");
    choose({"OK"});
    EXPECT_EQ(shown(), edited);
    EXPECT_TRUE(findPicture("editDone.png"));
}

class LostEdits : public Editor, public testing::WithParamInterface<bool> {};

TEST_P(LostEdits, AreReportedAsLostAndTheFileIsShownAsItIsNow) {
    const bool stillAPicture = GetParam();
    editPhoto();
    choose({"General", "Crop", "Rotate", "Turn Right"});
    wait();
    ASSERT_LT(shown().width(), shown().height());
    // The save takes the photo from its file again, which looks as it was read and holds something else.
    const QByteArray other = stillAPicture
                                 ? base::readFile(writePhoto(test::scratchPath("other.jpg"), {200, 150})).value()
                                 : QByteArray("no picture");
    ASSERT_TRUE(test::changeUnnoticed(item->filePath(), other));
    {
        const test::FullDisk disk(1000);
        save("Overwrite Original");
    }
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->message(), "The photo could not be saved, and your changes could not be kept.");
    screenshot(stillAPicture ? "editor-edits-lost" : "editor-edits-lost-unreadable");
    choose({"OK"});
    EXPECT_FALSE(findPicture("editDone.png") || findPicture("editCancel.png"));
    EXPECT_TRUE(sees("Back"));
    if (stillAPicture)
        EXPECT_GT(shown().width(), shown().height()) << "the file's own photo, as it now is";
    else
        EXPECT_TRUE(shown().isNull());
    choose({"Back"});
    EXPECT_EQ(scene(), RVSceneTag::Home);
}

INSTANTIATE_TEST_SUITE_P(WhetherTheFileHoldsAPicture, LostEdits, testing::Bool());

TEST_F(Editor, AnEditThatTheAlbumDoesNotTakeIsSavedAndReported) {
    RVConfiguration::instance().copyCamerRoll = true;
    editPhoto();
    choose({"Auto"});
    const QString album = device::photoLibraryFolder() + '/' + device::kSavedPhotosAlbum;
    base::removePath(album);
    base::writeFile(album, "in the album's way");
    save("Save as New");
    ASSERT_TRUE(waitFor([this] { return dialog(); }, 5));
    EXPECT_TRUE(dialog()->message().startsWith("The photo was saved, but could not be copied to the Camera Roll."));
    EXPECT_EQ(RVAPVInfo::itemCountWithType(), 2);
    EXPECT_FALSE(RVAPVInfo::lastItem()->savedToCameraRoll());
}

TEST_F(Editor, ADamagedPhotoCanOnlyBeLeft) {
    item = addPhoto();
    base::writeFile(item->filePath(), "no picture");
    edit({.record = item});
    EXPECT_TRUE(sees("This photo can't be opened."));
    choose({"OK", "Auto", "General", "Share"});
    EXPECT_FALSE(findPicture("editDone.png") || sees("Crop") || sees("Cancel"));
    choose({"Back"});
    EXPECT_EQ(scene(), RVSceneTag::Home);
}

TEST_F(Editor, SpeaksChinese) {
    base::UserDefaults::standard().setValue("AppleLanguages", QStringList{"zh-Hans"});
    editPhoto({300, 400});
    choose({"特效", "光影"});
    screenshot("editor-chinese");
    for (const QString& text : texts())
        EXPECT_FALSE(text.contains(QRegularExpression("[a-z]{3}"))) << text.toStdString();
}

}  // namespace
