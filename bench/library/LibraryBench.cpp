#include "AlbumScale.h"
#include "Bench.h"
#include "library/RVAPVInfo.h"
#include "library/RVDBMgr.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr int kFewRecords = 200;
constexpr int kManyRecords = 20'000;
constexpr int kThumbnailBytes = 8000;
/// Turns that alternate between the two libraries, each timing this many saves, or pairs of lookups.
constexpr int kSaveTurns = 20;
constexpr int kSavesPerTurn = 15;
constexpr int kLookupTurns = 40;
constexpr int kLookupsPerTurn = 50;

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

void lookUp(int itemID, const QString& fileName) {
    if (!RVAPVInfo::apvInfoWithItemID(itemID) || !RVAPVInfo::apvInfoWithFileName(fileName))
        qFatal("A record was not found");
}

/// The records of one library, whose ids are read while it is in the database's place.
class Records {
public:
    explicit Records(int count) : count_(count), ids_(RVAPVInfo::allItemsIDWithType()), order_(count) {
        std::iota(order_.begin(), order_.end(), 0);
        std::ranges::shuffle(order_, random_);
    }

    /// A record by its id and another by its name, both at random.
    void lookUpAny() { lookUp(ids_[random_.bounded(count_)], nameOf(1 + random_.bounded(count_))); }

    /// The database opens with an empty cache. As many records as the few hold are looked up by their ids, in a
    /// shuffled order that goes on from one turn to the next, each with a name at random as in the timed lookups. That
    /// brings every record of the few into the cache, and the many's search table and indexes: the state that their
    /// lookups keep each in. The same record's name would leave the many's cache warmer than that.
    void warm() {
        for (int looked = 0; looked < kFewRecords; ++looked) {
            lookUp(ids_[order_[next_]], nameOf(1 + random_.bounded(count_)));
            next_ = (next_ + 1) % count_;
        }
    }

private:
    int count_;
    std::vector<int> ids_;
    std::vector<int> order_;
    int next_ = 0;
    QRandomGenerator random_;
};

enum class Size { Few, Many };

/// The database holds one library at a time, and the other waits beside it: it is closed, and two renames swap them.
class Shelf {
public:
    /// Keeps a copy of the database as it is, as the few records.
    Shelf() {
        RVDBMgr::instance().close();
        if (!QFile::copy(database_, asideOf(Size::Few)))
            qFatal("The database could not be copied");
    }
    ~Shelf() { QFile::remove(asideOf(current_ == Size::Few ? Size::Many : Size::Few)); }
    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;

    void use(Size size) {
        if (size == current_)
            return;
        RVDBMgr::instance().close();
        if (!QFile::rename(database_, asideOf(current_)) || !QFile::rename(asideOf(size), database_))
            qFatal("The databases could not be swapped");
        current_ = size;
    }

private:
    QString asideOf(Size size) const { return database_ + (size == Size::Few ? ".few" : ".many"); }

    QString database_ = RVDBMgr::databasePath();
    Size current_ = Size::Many;
};

/// The two libraries, the few records and the many, of which the database holds one at a time.
class Libraries {
public:
    /// The members are made in their order: the few records are grown and kept aside before the many are grown.
    Libraries() : few_(grownTo(kFewRecords)), many_(grownTo(kManyRecords)) {}

    /// The median time of `work` among the many records over that among the few, in turns that alternate between the
    /// libraries. Each turn puts its library in the database's place, warms it, and gives the median of `times` runs of
    /// `work`, which times what it does and may undo it untimed after. The many are left in the database's place.
    double scale(int turns, int times, const std::function<double(Records&)>& work) {
        const double ratio = bench::medianRatioOfTurns(turns, Size::Few, Size::Many, [&](Size size) {
            shelf_.use(size);
            Records& records = size == Size::Few ? few_ : many_;
            records.warm();
            std::vector<double> each(times);
            std::ranges::generate(each, [&] { return work(records); });
            return bench::median(std::move(each));
        });
        shelf_.use(Size::Many);
        return ratio;
    }

private:
    static Records grownTo(int count) {
        growTo(count);
        return Records(count);
    }

    Records few_;
    Shelf shelf_;
    Records many_;
};

/// A save and two lookups. A save waits for the disk, whose other work changes its time from moment to moment: the
/// turns compare the libraries under the same. The record is removed untimed, so that each save finds the library as
/// the first did.
double timeSave(Records& records) {
    int added = 0;
    const double time = bench::seconds([&] {
        added = addRecord();
        records.lookUpAny();
    });
    RVAPVInfo::deleteRecordWithItemID(added);
    return time;
}

/// Two lookups alone, as the save's time is mostly the disk's.
double timeLookups(Records& records) {
    return bench::seconds([&] { records.lookUpAny(); });
}

const bench::Suite kSuite("library", [] {
    Libraries libraries;
    bench::report("library.scale", libraries.scale(kSaveTurns, kSavesPerTurn, timeSave));
    bench::report("library.lookup_scale", libraries.scale(kLookupTurns, kLookupsPerTurn, timeLookups));
    // Last, so that the disk's writing back of the album's pictures cannot slow the figures above. It runs among the
    // many records.
    bench::report("library.save_album_scale", bench::saveAlbumScale());
});

}  // namespace
