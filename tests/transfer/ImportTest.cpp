#include "library/Fixtures.h"
#include "support/Paths.h"
#include "transfer/ServedLibrary.h"

namespace {

TEST(KilledWhileImporting, TheNextStartHasTheUploadWholeAndListedOrNotAtAll) {
    const QString upload = base::temporaryPath("upload-1");
    const auto prepare = [&] { ASSERT_TRUE(base::copyFile(test::photographPath(), upload)); };
    const auto import = [&] {
        transfer::ServedLibrary served;
        bool done = false;
        served.didUploadFile("view.jpg", upload, [&] { done = true; });
        ASSERT_TRUE(test::waitUntil([&] { return done; }));
    };
    int imported = 0;
    test::killAtEachStep(prepare, import, [&](int step) {
        const auto records = test::expectSettledLibrary();
        if (records.empty())
            return;
        ++imported;
        ASSERT_EQ(records.size(), 1U) << step;
        EXPECT_EQ(records.front()->fileName(), "view.jpg") << step;
        EXPECT_EQ(records.front()->deminsions(), QSizeF(3264, 2448)) << step;
        EXPECT_TRUE(base::readFile(records.front()->filePath()) == base::readFile(test::photographPath())) << step;
    });
    EXPECT_GT(imported, 1);
}

}  // namespace
