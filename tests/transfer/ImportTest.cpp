#include "collage/Saving.h"
#include "common/CaptureNotifications.h"
#include "library/Fixtures.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Text.h"
#include "support/Paths.h"
#include "support/Waiting.h"
#include "transfer/ServedLibrary.h"

#include <latch>
#include <thread>

namespace {

TEST(KilledWhileImporting, TheNextStartHasTheUploadWholeAndListedOrNotAtAll) {
    const QString upload = base::temporaryPath("upload-1");
    const auto prepare = [&] { ASSERT_TRUE(base::copyFile(test::photographPath(), upload)); };
    const auto import = [&] {
        bool done = false;
        transfer::ServedLibrary::didUploadFile("view.jpg", upload, [&] { done = true; });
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

/// The files of the media folder, and the names that the records give, each sorted.
std::pair<QStringList, QStringList> filesAndNames() {
    QStringList files = QDir(library::mediaPath()).entryList(QDir::Files | QDir::Hidden);
    QStringList names = RVAPVInfo::allFileNames();
    files.sort();
    names.sort();
    return {files, names};
}

/// Two uploads of one name start at once on an empty library, alone or with a capture and a collage that would take
/// the same name, IMG_1.jpg, over and over: each save ends as an item of its own or is refused, never as a file without
/// its record, nor under a name or number that another item has. Gives what went wrong in each run that failed.
QStringList faultsOfSavesAtOnce(const QString& uploadName, bool withCaptureAndCollage, int runs) {
    QStringList faults;
    for (int run = 0; run < runs; ++run) {
        test::emptyHome();
        const QStringList uploads{base::temporaryPath("upload-1"), base::temporaryPath("upload-2")};
        test::writePhoto(uploads[0], {64, 48}, Qt::red);
        test::writePhoto(uploads[1], {64, 48}, Qt::blue);

        std::latch start(withCaptureAndCollage ? 4 : 2);
        std::atomic<int> uploaded = 0;
        RVAPVInfo capture;
        capture.setType(RVAPVInfo::Type::Photo);
        capture.setSource(RVAPVInfo::kCameraSource);
        bool isPlaced = false;
        std::optional<collage::SavedCollage> collage;
        {
            std::vector<std::jthread> saves;
            if (withCaptureAndCollage) {
                saves.emplace_back([&] {
                    start.arrive_and_wait();
                    isPlaced = capture.insertPlaceholder("IMG_%d.jpg");
                });
                saves.emplace_back([&] {
                    start.arrive_and_wait();
                    collage =
                        collage::saveToGallery(test::plainPicture({80, 60}, Qt::green), collage::FileFormat::Jpeg);
                });
            }
            // The second upload comes later by a little more in each run, so that the runs meet the first at each of
            // its steps.
            for (const int later : {0, 1}) {
                saves.emplace_back([&, later] {
                    start.arrive_and_wait();
                    std::this_thread::sleep_for(std::chrono::microseconds(later * run * 60));
                    transfer::ServedLibrary::didUploadFile(uploadName, uploads[later], [&] { ++uploaded; });
                });
            }
            if (!test::waitUntil([&] { return uploaded == 2; }))
                return {"the uploads did not end"};
        }

        QStringList found;
        // The camera writes its file where its record says, once the capture is done.
        if (isPlaced && base::fileExists(capture.filePath()))
            found << "the capture's name holds another's file";
        if (isPlaced) {
            test::writePhoto(capture.filePath(), {64, 48}, Qt::yellow);
            if (!capture.describeFile() || !capture.saveToDB())
                found << "the capture lost its record";
        }
        if (collage && !RVAPVInfo::apvInfoWithItemID(collage->itemID))
            found << "the collage lost its record";
        if (const auto [files, names] = filesAndNames(); files != names)
            found << "files " + files.join(' ') + " but records " + names.join(' ');
        if (!found.isEmpty())
            faults << base::format("run %d: %@", run, found.join(", "));
        for (const int itemID : RVAsynPhotoObserver::instance().allItemsInProcessing())
            RVAsynPhotoObserver::instance().removeProcessingItem(itemID);
    }
    return faults;
}

TEST(SavedAtOnce, EachSaveEndsAsAnItemOfItsOwnOrIsRefused) {
    constexpr int kRuns = 150;
    for (const auto& [uploadName, withCaptureAndCollage] : {std::pair("view.jpg", false), {"IMG_1.jpg", true}}) {
        const QStringList faults = faultsOfSavesAtOnce(uploadName, withCaptureAndCollage, kRuns);
        EXPECT_TRUE(faults.isEmpty()) << uploadName
                                      << (withCaptureAndCollage ? " with a capture and a collage: " : ": ")
                                      << faults.size() << " of " << kRuns << " runs failed:\n"
                                      << faults.join('\n').toStdString();
    }
}

// The Wi-Fi page may ask to delete a name whose record another save has stored before its file has the name: an
// upload's, or a capture's placeholder. Both saves end as items all the same, and a later delete removes them.
TEST(DeletedWhileSaved, ANameBeingSavedKeepsItsRecordAndItsFile) {
    test::emptyHome();
    transfer::ServedLibrary served;
    RVAPVInfo upload;
    upload.setType(RVAPVInfo::Type::Photo);
    auto write = library::ItemWrite::ofNewItem(upload, [&] { return upload.setFileName("view.jpg"), true; });
    ASSERT_TRUE(write && write->writeFile(base::readFile(test::photographPath()).value()));
    served.shouldDeleteFile("view.jpg");
    EXPECT_TRUE(write->finish());

    RVAPVInfo capture;
    capture.setType(RVAPVInfo::Type::Photo);
    capture.setSource(RVAPVInfo::kCameraSource);
    ASSERT_TRUE(capture.insertPlaceholder("IMG_%d.jpg"));
    served.shouldDeleteFile(capture.fileName());
    test::writePhoto(capture.filePath(), {64, 48}, Qt::red);
    const QVariantMap reserved{{kReservedItemIDKey, QString::number(capture.itemID())}};
    base::notifications().post(kRMKMediaSessionPhotoDidFinishedNotification, nullptr,
                               {{kRMKMediaSessionPropertyReservedDictionary, reserved}});
    test::settle();
    EXPECT_EQ(filesAndNames(), std::pair(QStringList{"IMG_1.jpg", "view.jpg"}, QStringList{"IMG_1.jpg", "view.jpg"}));

    for (const char* name : {"view.jpg", "IMG_1.jpg"})
        served.shouldDeleteFile(name);
    EXPECT_EQ(filesAndNames(), std::pair(QStringList(), QStringList()));
}

// The Wi-Fi page's delete: a power cut at any moment leaves the record with its file, the file alone, which the next
// start removes, or nothing.
TEST(Deleted, AnUploadLosesItsRecordForGoodBeforeItsFile) {
    const auto photo = test::addPhoto("IMG_1.jpg");
    const test::DiskOrder order;
    transfer::ServedLibrary().shouldDeleteFile("IMG_1.jpg");
    EXPECT_TRUE(test::removedRecordBeforeFile(order, photo->filePath()));
    EXPECT_EQ(filesAndNames(), std::pair(QStringList(), QStringList()));
}

// What the next start itself makes of it, without a rebuild: no file stays that no record lists.
TEST(KilledWhileDeleting, TheNextStartLeavesNoUploadWithoutItsRecord) {
    int kept = 0;
    const int steps = test::killAtEachStep([] { test::addPhoto("IMG_1.jpg"); },
                                           [] { transfer::ServedLibrary().shouldDeleteFile("IMG_1.jpg"); },
                                           [&](int) { kept += int(!test::expectSettledLibrary().empty()); });
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, steps);
}

TEST(KilledWhileDeleting, TheNextStartHasTheItemWholeOrNotAtAll) {
    const QByteArray bytes = image::encodeJpeg(test::plainPicture({64, 48}), 0.9);
    const std::pair<const char*, std::function<void()>> deletions[] = {
        {"over Wi-Fi", [] { transfer::ServedLibrary().shouldDeleteFile("IMG_1.jpg"); }},
        {"in the gallery", [] { ASSERT_TRUE(RVAPVInfo::deleteItems(RVAPVInfo::allItemsIDWithType())); }},
    };
    for (const auto& [where, remove] : deletions) {
        int kept = 0;
        const int steps =
            test::killAtEachStep([] { test::addPhoto("IMG_1.jpg"); }, remove,
                                 [&](int step) { kept += int(test::expectWholeOrGone("IMG_1.jpg", bytes, step)); });
        EXPECT_GT(kept, 0) << where;
        EXPECT_LT(kept, steps) << where;
        if (testing::Test::HasFailure())
            return;
    }
}

}  // namespace
