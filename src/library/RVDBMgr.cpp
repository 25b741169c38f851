#include "library/RVDBMgr.h"

#include "library/MediaFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

#include <QDir>

namespace {

constexpr int kSchemaVersion = 1;
/// Reading a larger database through would hold up every launch. Damage to one is noticed when it is met.
constexpr qint64 kLargestCheckedAtLaunch = 32 << 20;

// The search table repeats the few small columns that lists and lookups need, so that these never page through
// thumbnails. Ids are never used twice: selections, caches and queued saves may still hold a deleted one.
constexpr const char* kSchema[] = {
    R"(CREATE TABLE APVInfo (
        itemID INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER, source INTEGER, width REAL, height REAL, duration REAL,
        latitude REAL, longitude REAL, fileName TEXT, createdTime INTEGER, modifiedTime INTEGER, attachedEffectIDs TEXT,
        savedToCameraRoll INTEGER, tag TEXT, apvPhotoType INTEGER, thumbnailData BLOB))",
    R"(CREATE TABLE APVInfoSearch (
        itemID INTEGER PRIMARY KEY, type INTEGER, fileName TEXT, filePrefix TEXT, fileNumber INTEGER))",
    "CREATE INDEX APVInfoSearchByName ON APVInfoSearch (fileName)",
    "CREATE INDEX APVInfoSearchByType ON APVInfoSearch (type)",
    "CREATE INDEX APVInfoSearchByNumber ON APVInfoSearch (filePrefix, fileNumber)",
};

QString damageMarkPath() {
    return RVDBMgr::databasePath() + ".damaged";
}

bool isEmpty(library::Connection& connection) {
    return connection.value("SELECT count(*) FROM sqlite_master") == QVariant(0);
}

// A statement that fails for another reason, such as a locked file, is no evidence of damage to either of these.

/// SQLite's own check passes a table that is missing, or a column whose name has been garbled.
bool lacksOurSchema(library::Connection& connection) {
    const auto definitions = connection.run("SELECT sql FROM sqlite_master");
    if (!definitions || definitions->isEmpty())
        return false;
    return !std::ranges::all_of(kSchema, [&](const char* statement) {
        return std::ranges::any_of(*definitions, [&](const QVariantList& row) {
            return row.first().toString().simplified() == QString(statement).simplified();
        });
    });
}

bool failsIntegrityCheck(library::Connection& connection) {
    if (base::fileSize(RVDBMgr::databasePath()) > kLargestCheckedAtLaunch)
        return false;
    const QVariant verdict = connection.value("PRAGMA integrity_check(1)");
    return verdict.isValid() && verdict != "ok";
}

bool isUnusable(library::Connection& connection) {
    return base::fileExists(damageMarkPath()) || lacksOurSchema(connection) || failsIntegrityCheck(connection) ||
           connection.isDamaged();
}

void setAside(const QString& path) {
    QString aside = path + ".corrupt";
    for (int n = 2; base::fileExists(aside); ++n)
        aside = path + ".corrupt" + QString::number(n);
    base::logWarning("The media database is corrupt and will be rebuilt. It is kept as %@", aside);
    if (base::moveFile(path, aside)) {
        base::removePath(path + "-journal");
        base::removePath(damageMarkPath());
    }
}

bool createTables(library::Connection& connection) {
    library::Transaction transaction(connection);
    return std::ranges::all_of(kSchema, [&](const char* statement) { return connection.run(statement).has_value(); }) &&
           connection.run("PRAGMA user_version = " + QString::number(kSchemaVersion)) && transaction.commit();
}

}  // namespace

RVDBMgr& RVDBMgr::instance() {
    static RVDBMgr manager;
    return manager;
}

RVDBMgr::~RVDBMgr() = default;

QString RVDBMgr::databasePath() {
    return base::libraryPath("GlimmoraDb.sqlite3");
}

RVDBMgr::Access RVDBMgr::lockDB() {
    Access access;
    access.lock_ = std::unique_lock(mutex_);
    if (!connection_)
        connect();
    else if (connection_->isDamaged() && !base::fileExists(damageMarkPath()))
        base::writeFile(damageMarkPath(), {});  // screens hold its ids now, so it is replaced at the next launch
    access.connection_ = connection_.get();
    return access;
}

void RVDBMgr::connect() {
    base::makeFolder(base::libraryPath());
    connection_ = library::Connection::open(databasePath());
    if (connection_ && isUnusable(*connection_)) {
        connection_.reset();
        setAside(databasePath());
        connection_ = library::Connection::open(databasePath());
    }
    if (!connection_ || !isEmpty(*connection_))
        return;
    if (!createTables(*connection_)) {
        connection_.reset();
        return;
    }
    // The ids in the processing list were those of the lost database.
    base::removePath(library::processingListPath());
    needsRebuild_ = !QDir(library::mediaPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

void RVDBMgr::close() {
    const std::scoped_lock lock(mutex_);
    connection_.reset();
}

const library::Connection* RVDBMgr::sqlite3Mgr() {
    const std::scoped_lock lock(mutex_);
    return connection_.get();
}

bool RVDBMgr::takeNeedsRebuild() {
    const Access access = lockDB();
    return std::exchange(needsRebuild_, false);
}
