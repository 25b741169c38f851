#include "GalleryJourney.h"
#include "screens/collage/RVStitchViewController.h"
#include "screens/editor/RVEditViewController.h"
#include "screens/share/composer/RVMSNSViewController.h"
#include "screens/viewer/RVDisplayViewController.h"

namespace {

/// With the real screens on the other side.
class HandOver : public test::GalleryJourney {
protected:
    HandOver() {
        addPhotos(3);
        launch();
        open();
    }

    void goBack() {
        wait(1);
        tap({40, 22});
        wait(1);
    }
};

TEST_F(HandOver, TheEditorAndTheComposerReturnToTheItemOnShow) {
    tapThumb(1);
    tapPicture("editBarBtn.png");
    ASSERT_TRUE(screen<RVEditViewController>());
    goBack();
    ASSERT_TRUE(screen<RVDisplayViewController>());
    EXPECT_TRUE(sees("2/3"));

    tapText("Share");
    wait();
    tapTarget(share::Target::Composer);
    wait(1);
    ASSERT_TRUE(screen<RVMSNSViewController>());
    goBack();
    ASSERT_TRUE(screen<RVDisplayViewController>());
    EXPECT_TRUE(sees("2/3"));

    goBack();
    goBack();
    EXPECT_EQ(scene(), RVSceneTag::Home);
}

TEST_F(HandOver, ACollageOfASelectionComesBackAsANewItem) {
    tapPicture("selectButton.png");
    tapThumb(0);
    tapThumb(2);
    tapPicture("singleStitchBarBtn.png");
    ASSERT_TRUE(screen<RVStitchViewController>());
    goBack();
    tapText("Save");
    ASSERT_TRUE(waitFor([&] { return screen<RVGalleryViewController>(); }));
    wait(1);
    EXPECT_EQ(screen<RVGalleryViewController>()->curState(), RVGalleryState::NormalView);
    EXPECT_EQ(thumbs().size(), 4u);
}

}  // namespace
