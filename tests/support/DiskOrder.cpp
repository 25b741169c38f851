#include "support/DiskOrder.h"

#include "support/DiskCalls.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace test {
namespace {

struct Event {
    diskcalls::Kind kind;
    QString path;
    QString to;  ///< where a name was given
};

std::atomic<bool> recording{false};
std::mutex guard;
std::vector<Event> recorded;

QString linkTarget(const QString& link) {
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    return length < 0 ? QString() : QFile::decodeName(target.left(length));
}

QString descriptorPath(int descriptor) {
    return linkTarget(QString("/proc/self/fd/%1").arg(descriptor));
}

/// The path that a call meant, with its folder resolved. A link from /proc/self/fd names the open file's path.
QString absolutePath(int folder, const char* path) {
    QString name = QFile::decodeName(path);
    if (name.isEmpty())
        return descriptorPath(folder);
    if (name.startsWith("/proc/self/fd/"))
        return linkTarget(name);
    if (!name.startsWith('/'))
        name = (folder == AT_FDCWD ? QDir::currentPath() : descriptorPath(folder)) + '/' + name;
    const QFileInfo file(name);
    const QString above = file.dir().canonicalPath();
    return above.isEmpty() ? QDir::cleanPath(name) : above + '/' + file.fileName();
}

void heard(const diskcalls::Call& call) {
    if (!recording)
        return;
    Event event{.kind = call.kind, .path = {}, .to = {}};
    switch (call.kind) {
    case diskcalls::Kind::Name:
        event.path = absolutePath(call.folder, call.path);
        event.to = absolutePath(call.toFolder, call.to);
        break;
    case diskcalls::Kind::Unlink:
    case diskcalls::Kind::MakeFolder: event.path = absolutePath(call.folder, call.path); break;
    case diskcalls::Kind::SyncData:
    case diskcalls::Kind::SyncAll: event.path = descriptorPath(call.descriptor); break;
    }
    const std::scoped_lock lock(guard);
    recorded.push_back(std::move(event));
}

std::vector<Event> snapshot() {
    const std::scoped_lock lock(guard);
    return recorded;
}

bool isSync(const Event& event) {
    return event.kind == diskcalls::Kind::SyncData || event.kind == diskcalls::Kind::SyncAll;
}

bool isName(const Event& event) {
    return event.kind == diskcalls::Kind::Name;
}

QString lineOf(const Event& event) {
    switch (event.kind) {
    case diskcalls::Kind::Name: return "name " + event.path + " -> " + event.to;
    case diskcalls::Kind::MakeFolder: return "make " + event.path;
    case diskcalls::Kind::SyncData: return "sync data " + event.path;
    case diskcalls::Kind::SyncAll: return "sync " + event.path;
    case diskcalls::Kind::Unlink: return "unlink " + event.path;
    }
    return {};
}

QStringList linesOf(const std::vector<Event>& events) {
    QStringList lines;
    for (const Event& event : events)
        lines << lineOf(event);
    return lines;
}

QString canonical(const QString& path) {
    const QFileInfo file(path);
    const QString above = file.dir().canonicalPath();
    return above.isEmpty() ? QDir::cleanPath(path) : above + '/' + file.fileName();
}

}  // namespace

DiskOrder::DiskOrder() {
    static const bool listening = (diskcalls::listen(&heard), true);
    (void)listening;
    const std::scoped_lock lock(guard);
    recorded.clear();
    recording = true;
}

DiskOrder::~DiskOrder() {
    recording = false;
}

testing::AssertionResult DiskOrder::landedLasting(const QString& path) const {
    const std::vector<Event> seen = snapshot();
    const QString target = canonical(path);
    auto named = std::find_if(seen.rbegin(), seen.rend(),
                              [&](const Event& event) { return isName(event) && event.to == target; });
    if (named == seen.rend())
        return testing::AssertionFailure() << target.toStdString() << " never took its name";

    // Before it took its name, the file may have had others: the syncs of any of them count.
    QStringList earlierNames{named->path};
    bool dataSynced = false;
    for (auto event = std::next(named); event != seen.rend() && !dataSynced; ++event) {
        if (isName(*event) && earlierNames.contains(event->to))
            earlierNames << event->path;
        dataSynced = isSync(*event) && earlierNames.contains(event->path);
    }
    const QString folder = QFileInfo(target).path();
    const bool folderSynced =
        std::any_of(seen.rbegin(), named, [&](const Event& event) { return isSync(event) && event.path == folder; });
    // Each folder above it that was made meanwhile had its name synced in its own folder before the file took its
    // name, as a power cut may else take the folder away with all in it.
    QStringList unsyncedFolders;
    for (auto made = std::next(named); made != seen.rend(); ++made) {
        if (made->kind != diskcalls::Kind::MakeFolder || !target.startsWith(made->path + '/'))
            continue;
        const QString above = QFileInfo(made->path).path();
        if (std::none_of(made.base(), std::prev(named.base()),
                         [&](const Event& event) { return isSync(event) && event.path == above; }))
            unsyncedFolders << made->path;
    }
    if (dataSynced && folderSynced && unsyncedFolders.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << target.toStdString() << (dataSynced ? "" : " took its name unsynced")
                                       << (folderSynced ? "" : ", and its folder was not synced after")
                                       << (unsyncedFolders.isEmpty()
                                               ? ""
                                               : ", in folders made without a sync of their names: " +
                                                     unsyncedFolders.join(", ").toStdString())
                                       << "; we saw:\n  " << linesOf(seen).join("\n  ").toStdString();
}

testing::AssertionResult DiskOrder::removedLasting(const QString& path) const {
    const std::vector<Event> seen = snapshot();
    const QString target = canonical(path);
    const auto removed = std::find_if(seen.rbegin(), seen.rend(), [&](const Event& event) {
        return event.kind == diskcalls::Kind::Unlink && event.path == target;
    });
    if (removed == seen.rend())
        return testing::AssertionFailure() << target.toStdString() << " never lost its name";
    const QString folder = QFileInfo(target).path();
    if (std::any_of(seen.rbegin(), removed, [&](const Event& event) { return isSync(event) && event.path == folder; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << target.toStdString() << " lost its name, and its folder was not synced after"
                                       << "; we saw:\n  " << linesOf(seen).join("\n  ").toStdString();
}

QStringList DiskOrder::events() const {
    return linesOf(snapshot());
}

}  // namespace test
