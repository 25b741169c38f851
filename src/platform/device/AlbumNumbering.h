#pragma once

#include <QString>

#include <map>
#include <mutex>
#include <optional>

namespace device {

/// The numbers of the saved photos' names, IMG_NNNN. Each is above every number that a name in the album's folder held
/// when the save looked, whatever program put it there, and above every number that a save of ours took in that
/// folder before, in this run or an earlier one. So a new photo sorts by name after all that came before it, and the
/// number of a deleted photo is never given again. Any thread.
///
/// The highest number taken is kept in the home's Library, on the disk before the number is handed out, so that no
/// kill or power cut between a name and its record can give it twice. The numbers belong to the folder, whichever path
/// leads to it: through a link, or with `.` and `..` in it; and they go along with the path as given where a link on it
/// is made to lead to the folder's new place.
///
/// The folder itself is listed once in a run, and then again only when it may hold a name that we have not heard of:
/// where the kernel reports new names in the folder, each save reads only those, so a save costs the same in an album
/// of any size. Where it cannot (a file system that other machines change, or no room for a watch), every save lists
/// the folder.
class AlbumNumbering {
public:
    static AlbumNumbering& shared();

    /// The number for a save's name in the folder that `path` leads to, never handed out there before. Empty when the
    /// folder or the kept numbers cannot be read, or the number cannot be kept, which is logged.
    std::optional<qint64> take(const QString& path);

    /// A name with the last number was found to be taken, or its number held by a file of another kind: the folders
    /// are listed anew at the next take.
    void forgetFolders();

    AlbumNumbering(const AlbumNumbering&) = delete;
    AlbumNumbering& operator=(const AlbumNumbering&) = delete;

private:
    AlbumNumbering() = default;
    ~AlbumNumbering() = default;

    /// Folds the names that arrived into what is known of each folder. Lock held.
    void readEvents();
    /// The highest number in the folder's names. Lock held.
    std::optional<qint64> highestInFolder(const QByteArray& folder);

    std::mutex mutex_;
    int events_ = -1;                       ///< the kernel's reports of new names, or -1
    pid_t eventsOwner_ = 0;                 ///< the process that reads them: a child of a fork has its own
    std::map<int, qint64> highestByWatch_;  ///< for each folder listed since it was watched, the highest number seen
    std::map<QString, qint64> lastGiven_;   ///< as they are kept, should the kept numbers be damaged
};

/// The number that a name of the album's pattern holds: IMG_ in either case, then digits. Empty for any other name, and
/// for a number too large to go above.
std::optional<qint64> albumNumberOf(QByteArrayView name);

}  // namespace device
