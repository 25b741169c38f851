#include "transfer/http/UploadFile.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"

#include <mutex>

namespace transfer {
namespace {

/// A sync begins only once that much has been written since the last one began, as each sync costs the disk a
/// flush of its cache whatever it carries.
constexpr qint64 kRunSize = 8 * 1024 * 1024;

}  // namespace

/// Shared with the background thread, whose syncs may outlast the upload.
struct UploadFile::Syncs {
    /// Opened before anything is written, so that its syncs hear of every failure to write the file out.
    QFile file;
    std::mutex mutex;
    /// How much the main thread has written, and how much of that lasts.
    qint64 written = 0;
    qint64 synced = 0;
    /// Whether a background run of syncs is under way.
    bool running = false;
    bool failed = false;
    /// Set once the writing has ended.
    std::function<void(bool)> done;

    /// A run's worth while the upload arrives, and after its end whatever remains.
    bool isDue() const { return !failed && (done ? written > synced : written - synced >= kRunSize); }

    /// Under the lock.
    void startIfDue(const std::shared_ptr<Syncs>& self) {
        if (running || !isDue())
            return;
        running = true;
        base::runInBackground([self] { self->run(); });
    }

    /// Syncs until no sync is due, and then reports if the writing has ended.
    void run() {
        std::unique_lock lock(mutex);
        do {
            const qint64 end = written;
            lock.unlock();
            const bool lasts = base::syncFile(file);
            lock.lock();
            failed = failed || !lasts;
            synced = end;
        } while (isDue());
        running = false;
        reportIfSettled(lock);
    }

    /// Under the lock, which it lets go.
    void reportIfSettled(std::unique_lock<std::mutex>& lock) {
        if (!done || running || isDue())
            return;
        const bool lasts = !failed;
        auto report = std::exchange(done, nullptr);
        lock.unlock();
        base::post([report = std::move(report), lasts] { report(lasts); });
    }
};

UploadFile::UploadFile(const QString& path) : file_(path), syncs_(std::make_shared<Syncs>()) {
    syncs_->file.setFileName(path);
    if (!file_.open(QIODevice::NewOnly | QIODevice::Unbuffered) || !syncs_->file.open(QIODevice::ReadOnly)) {
        file_.close();
        syncs_->failed = true;
    }
}

UploadFile::~UploadFile() {
    if (finished_)
        return;
    // An upload that is given up is worth no more of the disk's time: a sync under way ends, and no other begins.
    const std::scoped_lock lock(syncs_->mutex);
    syncs_->failed = true;
}

bool UploadFile::write(QByteArrayView bytes) {
    const bool written = file_.isOpen() && file_.write(bytes.data(), bytes.size()) == bytes.size();
    const std::scoped_lock lock(syncs_->mutex);
    // A file with a gap is not the upload, however well it lasts.
    syncs_->failed = syncs_->failed || !written;
    if (written)
        syncs_->written += bytes.size();
    syncs_->startIfDue(syncs_);
    return written;
}

void UploadFile::finish(std::function<void(bool lasts)> done) {
    finished_ = true;
    file_.close();
    std::unique_lock lock(syncs_->mutex);
    syncs_->done = std::move(done);
    syncs_->startIfDue(syncs_);
    syncs_->reportIfSettled(lock);
}

}  // namespace transfer
