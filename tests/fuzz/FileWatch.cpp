#include "FileWatch.h"

#include "Fuzzing.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace fuzz {
namespace {

constexpr uint32_t kFileEvents = IN_OPEN | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

QString nameOf(uint32_t mask) {
    constexpr std::array<std::pair<uint32_t, const char*>, 8> kNames{{{IN_OPEN, "opened"},
                                                                      {IN_MODIFY, "changed"},
                                                                      {IN_ATTRIB, "given other attributes"},
                                                                      {IN_CREATE, "added"},
                                                                      {IN_MOVED_TO, "moved in"},
                                                                      {IN_DELETE, "removed"},
                                                                      {IN_MOVED_FROM, "moved away"},
                                                                      {IN_DELETE_SELF | IN_MOVE_SELF, "gone"}}};
    for (const auto& [bits, name] : kNames) {
        if (mask & bits)
            return QString::fromLatin1(name);
    }
    return QString::number(mask, 16);
}

}  // namespace

FileWatch::FileWatch() : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    require(descriptor_ >= 0);
}

FileWatch::~FileWatch() {
    close(descriptor_);
}

void FileWatch::watchFile(const QString& path) {
    const int watch = inotify_add_watch(descriptor_, QFile::encodeName(path).constData(), kFileEvents);
    require(watch >= 0);
    paths_.insert(watch, path);
}

void FileWatch::watchFolder(const QString& path) {
    const int watch = inotify_add_watch(descriptor_, QFile::encodeName(path).constData(), kFolderEvents | IN_ONLYDIR);
    require(watch >= 0);
    paths_.insert(watch, path);
}

QStringList FileWatch::takeEvents() {
    QStringList events;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t size = read(descriptor_, buffer.data(), buffer.size());
        if (size <= 0) {
            require(size == 0 || errno == EAGAIN || errno == EINTR);
            return events;
        }
        for (ssize_t at = 0; at < size;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* const text = buffer.data() + at + sizeof event;
            const QString name = QFile::decodeName(QByteArray(text, qsizetype(qstrnlen(text, event.len))));
            if (!(event.mask & IN_IGNORED))
                events.append(nameOf(event.mask) + ' ' + paths_.value(event.wd) + (name.isEmpty() ? "" : '/' + name));
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

}  // namespace fuzz
