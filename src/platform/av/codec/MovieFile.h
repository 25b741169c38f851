#pragma once

#include <QString>

#include <cstdint>
#include <memory>

struct AVIOContext;

namespace av::codec {

/// The file that a movie is written into, as FFmpeg's output. It keeps room allocated on the disk ahead of what has
/// been written, so that a disk that fills up, even all at once, still takes the end of the movie. From the moment it
/// could not allocate more, isOutOfRoom() is true: the caller writes no more pictures or sound, only the end. Where
/// the file system allocates nothing in advance, it writes as a plain file would.
class MovieFile {
public:
    /// Creates the file at `path` anew, in place of what is there. With no room to finish it allocates nothing in
    /// advance. Null, with an FFmpeg status in `status`, when it cannot, or when the disk has not even the room to
    /// finish.
    static std::unique_ptr<MovieFile> create(const QString& path, int64_t roomToFinish, int& status);
    MovieFile(const MovieFile&) = delete;
    MovieFile& operator=(const MovieFile&) = delete;
    /// Closes the file and leaves it as it is.
    ~MovieFile();

    AVIOContext* context() const { return context_; }
    bool isOutOfRoom() const { return isOutOfRoom_; }
    /// How much is kept in hand from now on, as the movie's index grows.
    void setRoomToFinish(int64_t bytes) { roomToFinish_ = bytes; }

    /// Writes what waits, gives back the room that was not needed, and closes the file. An FFmpeg status.
    int close();

private:
    MovieFile(int descriptor, int64_t roomToFinish);

    static int write(void* file, uint8_t* data, int size);
    static int64_t seek(void* file, int64_t offset, int whence);
    /// Allocates so that `end` and the room to finish after it are on the disk, unless it has run out. The FFmpeg
    /// status of the allocation that ran out, else 0.
    int keepRoomFor(int64_t end);

    int descriptor_;
    AVIOContext* context_ = nullptr;
    int64_t position_ = 0;
    int64_t size_ = 0;       ///< What has been written: the file's length once it is closed.
    int64_t allocated_ = 0;  ///< The file's length while it is written.
    int64_t roomToFinish_;
    bool allocates_ = true;
    bool isOutOfRoom_ = false;
};

}  // namespace av::codec
