#include "library/RVAPVInfo.h"

#include "library/MediaProbe.h"
#include "library/RVAsynPhotoObserver.h"
#include "library/RVDBMgr.h"
#include "library/RVImageCache.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/image/Codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <functional>

using library::Connection;

namespace {

/// In the order of row() and setRow().
const QStringList kColumns{
    "type",      "source",       "width",        "height",       "duration",          "latitude",
    "longitude", "fileName",     "createdTime",  "modifiedTime", "attachedEffectIDs", "savedToCameraRoll",
    "tag",       "apvPhotoType", "thumbnailData"};

struct Filter {
    QString condition;
    QVariantList values;
};

Filter filterOf(RVAPVInfo::Type type) {
    return type == RVAPVInfo::Type::Any ? Filter{"TRUE", {}} : Filter{"type = ?", {int(type)}};
}

Connection::Rows query(const QString& statement, const QVariantList& values = {}) {
    const auto database = RVDBMgr::instance().lockDB();
    return database ? database->run(statement, values).value_or(Connection::Rows()) : Connection::Rows();
}

QVariant queryValue(const QString& statement, const QVariantList& values = {}) {
    return query(statement, values).value(0).value(0);
}

QVariant millisecondsOf(const QDateTime& time) {
    return time.isValid() ? QVariant(time.toMSecsSinceEpoch()) : QVariant();
}

QDateTime timeOf(const QVariant& milliseconds) {
    return milliseconds.isValid() ? QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong()) : QDateTime();
}

/// Drops all that was made from a file which has been replaced or removed.
void dropDerivedPictures(const QString& fileName) {
    if (fileName.isEmpty())
        return;
    QFile::remove(library::videoPreviewPath(fileName));
    QFile::remove(library::photoPreviewPath(fileName));
    RVImageCache::instance().dropCollageSource(library::mediaPath(fileName));
}

/// The rows of the search table that matched `condition`, or nothing when the database did not take the change.
std::optional<Connection::Rows> deleteRows(Connection& database, const QString& condition, const QVariant& value) {
    const QString matching = " FROM APVInfoSearch WHERE " + condition;
    auto rows = database.run("SELECT itemID, fileName" + matching, {value});
    if (!rows || !database.run("DELETE FROM APVInfo WHERE itemID IN (SELECT itemID" + matching + ')', {value}) ||
        !database.run("DELETE" + matching, {value}))
        return std::nullopt;
    return rows;
}

/// Drops what belonged to the rows that have gone.
void forget(const Connection::Rows& deleted) {
    for (const QVariantList& row : deleted) {
        RVImageCache::instance().dropThumb(row[0].toInt());
        dropDerivedPictures(row[1].toString());
    }
    base::removePath(RVAPVInfo::latestItemThumbPath());
}

/// Names the media files of deletions that have not finished: a deletion notes its files before their records go, and
/// a file that cannot be removed stays noted, for the next deletion or start to remove. Each name ends with a null
/// character, which no file name holds, as a line break may be in one; an older build wrote one name a line. It is
/// read and written under the database's lock alone.
QString deletionNotePath() {
    return base::libraryPath("DeletingItems.txt");
}

/// Replaces the note whole, so that a power cut leaves the old one or this one; without names it goes.
bool writeDeletionNote(const QStringList& names) {
    if (!names.isEmpty())
        return base::writeFile(deletionNotePath(), (names.join(QChar()) + QChar()).toUtf8());
    return base::removePath(deletionNotePath()) && base::syncFolder(base::libraryPath());
}

QStringList namesIn(const QByteArray& note) {
    return QString::fromUtf8(note).split(note.contains('\0') ? QChar() : QChar('\n'), Qt::SkipEmptyParts);
}

/// A note that cannot be read is kept under a name of its own, never written over, and read again by each deletion
/// and start until it can be, when its names go back into the note: meanwhile deletions go on with a new note.
const QString kKeptNotes = QStringLiteral("DeletingItems.unread*.txt");

bool keepUnreadableNote() {
    for (int number = 1;; ++number) {
        const QString kept = base::libraryPath(QString(kKeptNotes).replace('*', QString::number(number)));
        switch (base::takeFreeName(deletionNotePath(), kept)) {
        case base::Naming::Named:
            base::logWarning("Cannot read %@, which is kept as %@", deletionNotePath(), kept);
            return true;
        case base::Naming::Taken: continue;
        case base::Naming::Failed: base::logWarning("Cannot read %@", deletionNotePath()); return false;
        }
    }
}

/// The names of the note and of the kept notes that can be read now. Nothing where the note can be neither read nor
/// kept aside.
std::optional<QStringList> readDeletionNote() {
    QStringList names;
    if (const auto note = base::readFile(deletionNotePath()))
        names = namesIn(*note);
    else if (base::fileExists(deletionNotePath()) && !keepUnreadableNote())
        return std::nullopt;
    QStringList read;
    for (const QString& kept : QDir(base::libraryPath()).entryList({kKeptNotes}, QDir::AllEntries | QDir::Hidden)) {
        if (const auto note = base::readFile(base::libraryPath(kept))) {
            for (const QString& name : namesIn(*note)) {
                if (!names.contains(name))
                    names.append(name);
            }
            read.append(base::libraryPath(kept));
        }
    }
    // Each kept note goes once the note holds its names.
    if (!read.isEmpty() && writeDeletionNote(names))
        std::ranges::for_each(read, base::removePath);
    return names;
}

/// Removes the noted files that no record lists, notes anew the names that stay, and gives them: those whose files
/// stay, and those whose folders could not be synced, as a power cut may bring them back. It runs under the database's
/// lock once the records' removal lasts, and every save stores its record under that lock before its file takes the
/// name, so a file that no record lists is none that a save is writing; a rebuild stores the record of a file only
/// where it finds the file under that lock. A name that a record lists, such as one that a later save took or one whose
/// deletion was not committed, is no longer noted, and its file stays; every name stays noted while the database cannot
/// tell.
QStringList finishNotedDeletions(Connection& database, const QStringList& noted) {
    // A commit that changed nothing syncs nothing, and an earlier one may have failed once the journal had lost its
    // name, which a power cut may then bring back: the records' removal lasts, by the journal's folder, before any
    // file goes.
    if (noted.isEmpty() || !base::syncFolder(QFileInfo(RVDBMgr::databasePath()).absolutePath()))
        return noted;
    QStringList staying;
    QStringList removed;
    for (const QString& name : noted) {
        const auto listed = database.run("SELECT 1 FROM APVInfoSearch WHERE fileName = ?", {name});
        const QString path = library::mediaPath(name);
        if (listed && (!listed->isEmpty() || QFileInfo(path).isDir()))
            continue;
        if (listed && base::removePath(path)) {
            removed.append(name);
            continue;
        }
        if (listed)
            base::logWarning("Cannot remove %@", path);
        staying.append(name);
    }
    QHash<QString, bool> syncedFolders;
    for (const QString& name : removed) {
        const QString folder = QFileInfo(library::mediaPath(name)).absolutePath();
        if (!syncedFolders.contains(folder))
            syncedFolders.insert(folder, base::syncFolder(folder));
        if (!syncedFolders.value(folder))
            staying.append(name);
    }
    if (staying != noted)
        writeDeletionNote(staying);
    return staying;
}

/// Deletes records for good with their files, under the database's lock: `deleteRecords` deletes the rows in a
/// transaction and gives them. Their file names, with `fileNames`, are noted beside those that earlier deletions left,
/// the change is committed, and then every noted file that no record lists goes, theirs too. True once the records have
/// gone and their files with them.
bool deleteNoting(QStringList fileNames,
                  const std::function<std::optional<Connection::Rows>(Connection&)>& deleteRecords) {
    const auto database = RVDBMgr::instance().lockDB();
    const auto earlier = database ? readDeletionNote() : std::nullopt;
    if (!earlier)
        return false;
    Connection::Rows deleted;
    QStringList noted = *earlier;
    {
        library::Transaction transaction(*database);
        auto rows = deleteRecords(*database);
        if (!rows)
            return false;
        deleted = std::move(*rows);
        std::ranges::transform(deleted, std::back_inserter(fileNames),
                               [](const QVariantList& row) { return row[1].toString(); });
        QSet<QString> names(noted.begin(), noted.end());
        for (const QString& name : std::as_const(fileNames)) {
            if (!name.isEmpty() && !names.contains(name)) {
                names.insert(name);
                noted.append(name);
            }
        }
        if (noted != *earlier && !writeDeletionNote(noted))
            return false;
        // A commit that fails once the journal has lost its name has changed the database all the same, but a power
        // cut may still bring the journal back, and the records with it. No file goes before a commit lasts: the names
        // stay noted, for the next deletion or start.
        if (!transaction.commit())
            return false;
    }
    forget(deleted);
    const QStringList staying = finishNotedDeletions(*database, noted);
    const QSet<QString> stays(staying.begin(), staying.end());
    return std::ranges::none_of(fileNames, [&](const QString& name) { return stays.contains(name); });
}

}  // namespace

void RVAPVInfo::createTables() {
    RVDBMgr::instance().open();
}

std::vector<std::shared_ptr<RVAPVInfo>> RVAPVInfo::select(const QString& condition, const QVariantList& values) {
    static const QString statement = "SELECT " + kColumns.join(", ") + ", itemID FROM APVInfo WHERE itemID IN " +
                                     "(SELECT itemID FROM APVInfoSearch WHERE %1) ORDER BY itemID";
    std::vector<std::shared_ptr<RVAPVInfo>> records;
    for (const QVariantList& row : query(statement.arg(condition), values)) {
        const auto& record = records.emplace_back(std::make_shared<RVAPVInfo>());
        record->itemID_ = row.last().toInt();
        record->setRow(row);
    }
    return records;
}

std::shared_ptr<RVAPVInfo> RVAPVInfo::apvInfoWithItemID(int itemID) {
    const auto records = select("itemID = ?", {itemID});
    if (records.empty())
        return nullptr;
    const auto& record = records.front();
    if (record->thumbnailData_.isEmpty() && !RVAsynPhotoObserver::instance().isItemStillInProcessing(itemID) &&
        record->describeFile())
        record->saveToDB();
    return record;
}

std::shared_ptr<RVAPVInfo> RVAPVInfo::apvInfoWithFileName(const QString& fileName) {
    const auto records = select("fileName = ?", {fileName});
    return records.empty() ? nullptr : records.front();
}

std::shared_ptr<RVAPVInfo> RVAPVInfo::lastItem() {
    return apvInfoWithItemID(queryValue("SELECT max(itemID) FROM APVInfoSearch").toInt());
}

std::vector<std::shared_ptr<RVAPVInfo>> RVAPVInfo::recordsWithType(Type type) {
    const auto [condition, values] = filterOf(type);
    return select(condition, values);
}

std::vector<int> RVAPVInfo::allItemsIDWithType(Type type) {
    const auto [condition, values] = filterOf(type);
    std::vector<int> ids;
    for (const QVariantList& row : query("SELECT itemID FROM APVInfoSearch WHERE " + condition + " ORDER BY 1", values))
        ids.push_back(row.first().toInt());
    return ids;
}

std::vector<std::shared_ptr<RVAPVInfo>> RVAPVInfo::recordsWithoutThumbnail() {
    return select("itemID IN (SELECT itemID FROM APVInfo WHERE thumbnailData IS NULL OR length(thumbnailData) = 0)",
                  {});
}

QStringList RVAPVInfo::allFileNames() {
    QStringList names;
    for (const QVariantList& row : query("SELECT fileName FROM APVInfoSearch ORDER BY itemID"))
        names.append(row.first().toString());
    return names;
}

int RVAPVInfo::itemCountWithType(Type type) {
    const auto [condition, values] = filterOf(type);
    return queryValue("SELECT count(*) FROM APVInfoSearch WHERE " + condition, values).toInt();
}

int RVAPVInfo::nextValidItemIDWith(Type type) {
    const QString prefix = library::filePrefixOf(type);
    int number = queryValue("SELECT max(fileNumber) FROM APVInfoSearch WHERE filePrefix = ?", {prefix}).toInt() + 1;
    while (library::isNameTaken({prefix, number}))
        ++number;
    return number;
}

bool RVAPVInfo::deleteRecordWithItemID(int itemID) {
    return deleteWhere("itemID = ?", itemID);
}

bool RVAPVInfo::deleteItems(const std::vector<int>& itemIDs) {
    // One transaction, since each would wait for the disk. Until it is committed no file is touched, so that an item
    // that the disk does not let go of stays whole.
    return deleteNoting({}, [&](Connection& database) -> std::optional<Connection::Rows> {
        Connection::Rows deleted;
        for (const int itemID : itemIDs) {
            const auto rows = deleteRows(database, "itemID = ?", itemID);
            if (!rows)
                return std::nullopt;
            deleted.append(*rows);
        }
        return deleted;
    });
}

void RVAPVInfo::finishInterruptedDeletion() {
    const auto database = RVDBMgr::instance().lockDB();
    if (const auto noted = database ? readDeletionNote() : std::nullopt)
        finishNotedDeletions(*database, *noted);
}

bool RVAPVInfo::deleteRecordWithFileName(const QString& fileName) {
    return deleteWhere("fileName = ?", fileName);
}

bool RVAPVInfo::deleteFileNamed(const QString& fileName) {
    return deleteNoting({fileName},
                        [&](Connection& database) { return deleteRows(database, "fileName = ?", fileName); });
}

bool RVAPVInfo::deleteWhere(const QString& condition, const QVariant& value) {
    const auto database = RVDBMgr::instance().lockDB();
    if (!database)
        return false;
    library::Transaction transaction(*database);
    const auto rows = deleteRows(*database, condition, value);
    if (!rows || !transaction.commit())
        return false;
    forget(*rows);
    return true;
}

QString RVAPVInfo::latestItemThumbPath() {
    return base::libraryPath("LatestItemThumb.jpg");
}

QVariantList RVAPVInfo::row() const {
    return {int(type_),
            source_,
            deminsions_.width(),
            deminsions_.height(),
            duration_,
            coordinate_.latitude,
            coordinate_.longitude,
            fileName_,
            millisecondsOf(createdTime_),
            millisecondsOf(modifiedTime_),
            attachedEffectIDs_,
            savedToCameraRoll_,
            tag_,
            apvPhotoType_,
            thumbnailData_};
}

void RVAPVInfo::setRow(const QVariantList& values) {
    auto next = [cursor = values.begin()]() mutable { return *cursor++; };
    type_ = Type(next().toInt());
    source_ = next().toInt();
    deminsions_ = {next().toDouble(), next().toDouble()};
    duration_ = next().toDouble();
    coordinate_ = {next().toDouble(), next().toDouble()};
    fileName_ = next().toString();
    createdTime_ = timeOf(next());
    modifiedTime_ = timeOf(next());
    attachedEffectIDs_ = next().toString();
    savedToCameraRoll_ = next().toBool();
    tag_ = next().toString();
    apvPhotoType_ = next().toInt();
    thumbnailData_ = next().toByteArray();
    storedRow_ = row();
}

bool RVAPVInfo::saveToDB() {
    return store(true);
}

bool RVAPVInfo::restore(const RVAPVInfo& earlier, const QByteArray& preview) {
    // What the database holds now is what the update compares with.
    QVariantList stored = std::move(storedRow_);
    *this = earlier;
    storedRow_ = std::move(stored);
    newPreview_ = preview;
    return store(false);
}

QByteArray RVAPVInfo::storedPreview() const {
    const QString path = type_ == Type::Video ? videoPreviewPath() : library::photoPreviewPath(fileName_);
    return fileName_.isEmpty() ? QByteArray() : base::readFile(path).value_or(QByteArray());
}

bool RVAPVInfo::store(bool marksModified) {
    const bool newPicture = hasNewPicture();
    if (newPicture && marksModified)
        modifiedTime_ = base::currentDate();
    {
        const auto database = RVDBMgr::instance().lockDB();
        if (!database)
            return false;
        library::Transaction transaction(*database);
        const auto id = itemID_ == kNotFound ? insert(*database) : update(*database) ? itemID_ : std::optional<int>();
        if (!id || !storeSearchRow(*database, *id) || !transaction.commit())
            return false;
        itemID_ = *id;
    }
    storedRow_ = row();
    RVImageCache::instance().dropThumb(itemID_);
    if (newPicture)
        replacePreviews();
    return true;
}

bool RVAPVInfo::insertUnfinished() {
    if (itemID_ != kNotFound)
        return false;
    const QByteArray thumbnail = std::exchange(thumbnailData_, {});
    std::optional<QByteArray> preview = std::exchange(newPreview_, std::nullopt);
    const bool stored = saveToDB();
    thumbnailData_ = thumbnail;
    newPreview_ = std::move(preview);
    return stored;
}

bool RVAPVInfo::insertPlaceholder(const QString& form) {
    if (itemID_ != kNotFound)
        return false;
    const auto database = RVDBMgr::instance().lockDB();
    fileName_ = base::format(form, nextValidItemIDWith(type_));
    if (!database || !saveToDB())
        return false;
    RVAsynPhotoObserver::instance().addProcessingItem(itemID_);
    return true;
}

bool RVAPVInfo::hasNewPicture() const {
    return storedRow_.isEmpty() || newPreview_ ||
           storedRow_[kColumns.indexOf("thumbnailData")].toByteArray() != thumbnailData_;
}

std::optional<int> RVAPVInfo::insert(Connection& database) const {
    static const QString statement = QString("INSERT INTO APVInfo (%1) VALUES (%2)")
                                         .arg(kColumns.join(", "), QStringList(kColumns.size(), "?").join(", "));
    if (!database.run(statement, row()))
        return std::nullopt;
    return int(database.lastInsertedID());
}

bool RVAPVInfo::update(Connection& database) const {
    if (!database.value("SELECT itemID FROM APVInfo WHERE itemID = ?", {itemID_}).isValid())
        return false;
    const QVariantList current = row();
    QStringList assignments;
    QVariantList values;
    for (qsizetype i = 0; i < kColumns.size(); ++i) {
        if (current[i] != storedRow_[i]) {
            assignments.append(kColumns[i] + " = ?");
            values.append(current[i]);
        }
    }
    return values.isEmpty() ||
           database.run("UPDATE APVInfo SET " + assignments.join(", ") + " WHERE itemID = ?", values << itemID_);
}

bool RVAPVInfo::storeSearchRow(Connection& database, int itemID) const {
    const auto [prefix, number] = library::parseFileName(fileName_).value_or(library::NumberedName());
    return database
        .run("REPLACE INTO APVInfoSearch VALUES (?, ?, ?, ?, ?)", {itemID, int(type_), fileName_, prefix, number})
        .has_value();
}

void RVAPVInfo::replacePreviews() {
    dropDerivedPictures(fileName_);
    const QByteArray preview = std::exchange(newPreview_, std::nullopt).value_or(QByteArray());
    if (!preview.isEmpty() && !fileName_.isEmpty())
        base::writeFile(type_ == Type::Video ? videoPreviewPath() : library::photoPreviewPath(fileName_), preview);
}

void RVAPVInfo::dumpThumb() const {
    if (!thumbnailData_.isEmpty())
        base::writeFile(latestItemThumbPath(), thumbnailData_);
}

QByteArray RVAPVInfo::optimizedThumbnailData() const {
    if (type_ == Type::Video)
        return {};
    return newPreview_ ? *newPreview_ : base::readFile(library::photoPreviewPath(fileName_)).value_or(QByteArray());
}

void RVAPVInfo::updateOpThumb(const image::Image& picture) {
    newPreview_ =
        library::needsOptimizedPreview(picture.pixelSize()) ? library::optimizedPreviewOf(picture) : QByteArray();
}

bool RVAPVInfo::describeFile(const QString& path) {
    const auto facts = library::probeMedia(path, type_);
    if (!facts)
        return false;
    deminsions_ = facts->size;
    duration_ = facts->duration;
    thumbnailData_ = library::thumbnailDataOf(facts->still);
    if (type_ == Type::Video)
        newPreview_ = image::encodeJpeg(facts->still);
    else
        newPreview_ =
            library::needsOptimizedPreview(facts->size) ? library::optimizedPreviewOf(facts->still) : QByteArray();
    return true;
}

QString RVAPVInfo::filePath() const {
    return fileName_.isEmpty() ? QString() : library::mediaPath(fileName_);
}

QString RVAPVInfo::videoPreviewPath() const {
    return fileName_.isEmpty() ? QString() : library::videoPreviewPath(fileName_);
}
