#pragma once

#include <QByteArrayView>
#include <QFile>

#include <functional>
#include <memory>

namespace transfer {

/// The file that an upload streams into, written on the main thread. While it grows, a background thread makes what
/// has been written last through a power cut, one run after another, so that the disk works while the rest of the
/// upload arrives and the end of the upload waits only for the last run, not for the whole file. Written bytes wait in
/// the kernel's cache until they reach the disk, so the process keeps none of them in memory.
class UploadFile {
public:
    /// Creates the file at `path`, which must not exist.
    explicit UploadFile(const QString& path);
    UploadFile(const UploadFile&) = delete;
    UploadFile& operator=(const UploadFile&) = delete;
    /// Does not wait for a sync under way. Before finish(), it lets no other begin.
    ~UploadFile();

    /// False where the file could not be made.
    bool isOpen() const { return file_.isOpen(); }
    QString errorString() const { return file_.errorString(); }

    /// False where the bytes could not all be written, which errorString() then tells.
    bool write(QByteArrayView bytes);

    /// Ends the writing. `done` is then called on the main thread on a later turn, with whether all that was given to
    /// write() lasts through a power cut; false where a write or a sync failed, or the file was not open. Once only.
    void finish(std::function<void(bool lasts)> done);

private:
    struct Syncs;

    QFile file_;
    std::shared_ptr<Syncs> syncs_;
    bool finished_ = false;
};

}  // namespace transfer
