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
constexpr int kRuns = 300;
constexpr int kThumbnailBytes = 8000;
/// Of the lookups alone: turns that alternate between the two libraries, each timing this many pairs of lookups.
constexpr int kTurns = 40;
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

/// The median time of a save and two lookups. A save waits for the disk, so lookupScale() times the lookups alone.
double timeSavesAmong(int count) {
    growTo(count);
    Records records(count);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        int added = 0;
        times.push_back(bench::seconds([&] {
            added = addRecord();
            records.lookUpAny();
        }));
        RVAPVInfo::deleteRecordWithItemID(added);
    }
    return bench::median(times);
}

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

/// The median time of two lookups among the many records over the same among the few. The machine's speed changes from
/// moment to moment: lookups may take half as long again for a tenth of a second or more, so that medians of the two
/// taken seconds apart would measure those moments. Turns alternate between the libraries instead, in either order,
/// and the figure is the median of the turns' ratios.
double lookupScale(Shelf& shelf) {
    Records many(kManyRecords);
    shelf.use(Size::Few);
    Records few(kFewRecords);
    std::vector<double> ratios;
    for (int turn = 0; turn < kTurns; ++turn) {
        std::array<double, 2> medians{};
        for (const Size size : turn % 2 == 0 ? std::array{Size::Few, Size::Many} : std::array{Size::Many, Size::Few}) {
            shelf.use(size);
            Records& records = size == Size::Few ? few : many;
            records.warm();
            std::vector<double> times(kLookupsPerTurn);
            std::ranges::generate(times, [&] { return bench::seconds([&] { records.lookUpAny(); }); });
            medians[size == Size::Few ? 0 : 1] = bench::median(std::move(times));
        }
        ratios.push_back(medians[1] / medians[0]);
    }
    // The album's figure below runs among the many.
    shelf.use(Size::Many);
    return bench::median(ratios);
}

const bench::Suite kSuite("library", [] {
    const double few = timeSavesAmong(kFewRecords);
    Shelf shelf;
    const double many = timeSavesAmong(kManyRecords);
    bench::report("library.scale", many / few);
    bench::report("library.lookup_scale", lookupScale(shelf));
    // Last, so that the disk's writing back of the album's pictures cannot slow the figures above.
    bench::report("library.save_album_scale", bench::saveAlbumScale());
});

}  // namespace
