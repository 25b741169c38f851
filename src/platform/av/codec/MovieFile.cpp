#include "platform/av/codec/MovieFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace av::codec {
namespace {

constexpr int kBufferBytes = 1 << 16;
/// Allocated at a time beyond the room to finish, so that allocating costs little.
constexpr int64_t kAllocationStep = 1 << 20;

}  // namespace

std::unique_ptr<MovieFile> MovieFile::create(const QString& path, int64_t roomToFinish, int& status) {
    const QByteArray name = QFile::encodeName(path);
    // What a run left at the path may be a second name of a movie's own file, where a link gave the movie its name and
    // the unlink after it failed (see base::takeFreeName): it only loses that name, and is never written into.
    struct stat there {};
    if (::lstat(name.constData(), &there) == 0 && ::unlink(name.constData()) != 0) {
        status = AVERROR(errno);
        return nullptr;
    }
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        status = AVERROR(errno);
        return nullptr;
    }
    std::unique_ptr<MovieFile> file(new MovieFile(descriptor, roomToFinish));
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    file->context_ = buffer ? avio_alloc_context(buffer, kBufferBytes, 1, file.get(), nullptr, write, seek) : nullptr;
    if (!file->context_) {
        av_free(buffer);
        status = AVERROR(ENOMEM);
        return nullptr;
    }
    file->context_->seekable = AVIO_SEEKABLE_NORMAL;
    // Without room to finish even an empty movie, none is begun.
    status = file->keepRoomFor(0);
    return status < 0 ? nullptr : std::move(file);
}

MovieFile::MovieFile(int descriptor, int64_t roomToFinish)
    : descriptor_(descriptor), roomToFinish_(roomToFinish), allocates_(roomToFinish > 0) {}

MovieFile::~MovieFile() {
    if (context_) {
        av_freep(&context_->buffer);
        avio_context_free(&context_);
    }
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

int MovieFile::close() {
    avio_flush(context_);
    int status = context_->error;
    if (status >= 0 && ::ftruncate(descriptor_, size_) != 0)
        status = AVERROR(errno);
    if (::close(std::exchange(descriptor_, -1)) != 0 && status >= 0)
        status = AVERROR(errno);
    return status;
}

int MovieFile::write(void* opaque, uint8_t* data, int size) {
    auto& file = *static_cast<MovieFile*>(opaque);
    file.keepRoomFor(file.position_ + size);
    for (int done = 0; done < size;) {
        const ssize_t written = ::pwrite(file.descriptor_, data + done, size - done, file.position_);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return AVERROR(errno);
        done += static_cast<int>(written);
        file.position_ += written;
    }
    file.size_ = std::max(file.size_, file.position_);
    return size;
}

int64_t MovieFile::seek(void* opaque, int64_t offset, int whence) {
    auto& file = *static_cast<MovieFile*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return file.size_;
    case SEEK_SET: break;
    case SEEK_CUR: offset += file.position_; break;
    case SEEK_END: offset += file.size_; break;
    default: return AVERROR(EINVAL);
    }
    if (offset < 0)
        return AVERROR(EINVAL);
    return file.position_ = offset;
}

int MovieFile::keepRoomFor(int64_t end) {
    const int64_t needed = end + roomToFinish_;
    if (!allocates_ || isOutOfRoom_ || needed <= allocated_)
        return 0;
    // Generously first, then only what is needed, so that the last of the room is used too.
    int status = 0;
    for (const int64_t target : {needed + kAllocationStep, needed}) {
        status = ::posix_fallocate(descriptor_, allocated_, target - allocated_);
        if (status == 0) {
            allocated_ = target;
            return 0;
        }
        if (status != ENOSPC && status != EFBIG) {
            allocates_ = false;
            return 0;
        }
    }
    isOutOfRoom_ = true;
    return AVERROR(status);
}

}  // namespace av::codec
