#include "platform/base/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "screens/share/upload/RVMutiItemsUploadTableViewCell.h"
#include "screens/share/upload/UploadStatus.h"
#include "sharekit/RVKSharer.h"
#include "sharekit/networks/Networks.h"
#include "support/ui/UiTest.h"

namespace {

using Row = RVMutiItemsUploadTableViewCell;
using UploadRow = test::UiTest;

TEST_F(UploadRow, AResumedUploadFillsOnlyWhatWasLeft) {
    const auto task =
        std::make_shared<RVKShareTask>(makeSharer(sharekit::SharerType::Youku), sharekit::Method::UploadVideo);
    task->setTag(3);
    const auto row = stage().add<Row>(Row::Panel::MultiNetwork);
    row->setTask(task, {});
    task->start();
    row->updateTaskStatus();

    row->didGotNewProgress(0.4f, 3);
    row->didGotNewProgress(0.9f, 4);
    EXPECT_TRUE(sees("40.0%"));

    base::notifications().post(ui::kWillResignActive);
    task->pause();
    task->resume();
    row->didGotNewProgress(0.5f, 3);
    EXPECT_TRUE(sees("70.0%"));
    EXPECT_NEAR(share::progress::stored(3), 0.7, 1e-6);
}

}  // namespace
