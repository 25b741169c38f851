#include "AlbumScale.h"
#include "Bench.h"
#include "library/RVAPVInfo.h"
#include "library/RVDBMgr.h"

#include <QRandomGenerator>

namespace {

constexpr int kFewRecords = 200;
constexpr int kManyRecords = 20'000;
constexpr int kRuns = 300;
constexpr int kThumbnailBytes = 8000;

QString nameOf(int number) {
    return QString("IMG_%1.jpg").arg(number);
}

int addRecord() {
    RVAPVInfo record;
    record.setType(RVAPVInfo::Type::Photo);
    record.setFileName(nameOf(RVAPVInfo::nextValidItemIDWith(record.type())));
    record.setThumbnailData(QByteArray(kThumbnailBytes, 't'));
    if (!record.saveToDB())
        qFatal("A record could not be saved");
    return record.itemID();
}

void growTo(int count) {
    const auto database = RVDBMgr::instance().lockDB();
    if (!database)
        qFatal("The database could not be opened");
    library::Transaction transaction(*database);
    for (int present = RVAPVInfo::itemCountWithType(); present < count; ++present)
        addRecord();
    if (!transaction.commit())
        qFatal("The records could not be saved");
}

struct Times {
    double all;
    double lookups;
};

/// The time of a save and the two lookups. A save waits for the disk, so the lookups are also timed alone.
Times measureAmong(int count) {
    growTo(count);
    const std::vector<int> ids = RVAPVInfo::allItemsIDWithType();
    QRandomGenerator random;
    const auto lookUp = [&] {
        if (!RVAPVInfo::apvInfoWithItemID(ids[random.bounded(count)]) ||
            !RVAPVInfo::apvInfoWithFileName(nameOf(1 + random.bounded(count))))
            qFatal("A record was not found");
    };
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        int added = 0;
        times.push_back(bench::seconds([&] {
            added = addRecord();
            lookUp();
        }));
        RVAPVInfo::deleteRecordWithItemID(added);
    }
    return {bench::median(times), bench::medianSeconds(kRuns, lookUp)};
}

const bench::Suite kSuite("library", [] {
    const Times few = measureAmong(kFewRecords);
    const Times many = measureAmong(kManyRecords);
    bench::report("library.scale", many.all / few.all);
    bench::report("library.lookup_scale", many.lookups / few.lookups);
    // Last, so that the disk's writing back of the album's pictures cannot slow the figures above.
    bench::report("library.save_album_scale", bench::saveAlbumScale());
});

}  // namespace
