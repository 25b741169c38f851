#include "controls/ImageSelectFilters.h"

#include "support/ui/UiTest.h"

namespace {

using library::PickVerdict;
using ImageSelectFilters = test::UiTest;

TEST_F(ImageSelectFilters, SayWhyTheyRefuse) {
    stage();
    EXPECT_EQ(RVEditImageSelectFilter::selectImage({}), PickVerdict::Accepted);
    EXPECT_EQ(RVStitchImageSelectFilter::selectImageWithSize({40, 40}), PickVerdict::Accepted);
    wait();
    EXPECT_FALSE(dialog());

    EXPECT_EQ(RVEditImageSelectFilter::selectImageWithSize({40, 40}), PickVerdict::TooSmall);
    wait();
    EXPECT_TRUE(sees("The photo is too small to import"));
    tapText("OK");

    EXPECT_EQ(RVStitchImageSelectFilter::selectImageWithSize({5000, 3000}), PickVerdict::TooBig);
    wait();
    EXPECT_TRUE(sees("The photo is too big, please select another one"));
}

}  // namespace
