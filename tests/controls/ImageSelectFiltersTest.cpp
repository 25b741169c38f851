#include "controls/ImageSelectFilters.h"

#include "platform/base/Files.h"
#include "support/Paths.h"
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

    EXPECT_EQ(RVStitchImageSelectFilter::selectImageWithSize({9000, 6000}), PickVerdict::TooBig);
    wait();
    EXPECT_TRUE(sees("The photo is too big, please select another one"));
}

TEST_F(ImageSelectFilters, APictureTooLargeToOpenIsTooBig) {
    stage();
    const QString path = test::scratchPath("huge.pbm");
    base::writeFile(path, "P4 30000 30000 pixels");
    EXPECT_EQ(RVEditImageSelectFilter::selectFile(path), PickVerdict::TooBig);
    EXPECT_EQ(RVStitchImageSelectFilter::selectFile(path), PickVerdict::TooBig);
}

}  // namespace
