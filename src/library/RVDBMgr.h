#pragma once

#include "library/Sqlite.h"

#include <mutex>

/// Owns the media database and its lock. The database is opened by its first use. A corrupt file is kept aside and
/// an empty database takes its place. Any thread.
class RVDBMgr {
public:
    /// Holds the lock, which is recursive. False when the database cannot be opened.
    class Access {
    public:
        explicit operator bool() const { return connection_ != nullptr; }
        library::Connection& operator*() const { return *connection_; }
        library::Connection* operator->() const { return connection_; }

    private:
        friend class RVDBMgr;
        std::unique_lock<std::recursive_mutex> lock_;
        library::Connection* connection_ = nullptr;
    };

    static RVDBMgr& instance();
    static QString databasePath();
    ~RVDBMgr();

    /// Opens the database and creates its tables if need be.
    [[nodiscard]] Access lockDB();
    bool open() { return bool(lockDB()); }
    void close();
    /// Null while the database is not open. Statements go through lockDB().
    const library::Connection* sqlite3Mgr();

    /// True, once, after the database had to be made anew although the media folder is not empty. The caller then
    /// sees to RVGalleryController::rebuildFromMediaFolder().
    [[nodiscard]] bool takeNeedsRebuild();

private:
    RVDBMgr() = default;
    void connect();

    std::recursive_mutex mutex_;
    std::unique_ptr<library::Connection> connection_;
    bool needsRebuild_ = false;
};
