#pragma once

/// The C library's calls that make a write to the disk lasting or give a file its name, seen by the test helpers that
/// need them. Whatever a test calls, our libraries, Qt or SQLite, passes here first.
namespace test::diskcalls {

enum class Kind {
    Name,        ///< rename or link: `folder`/`path` took the name `toFolder`/`to`
    Unlink,      ///< `folder`/`path` lost its name
    MakeFolder,  ///< `folder`/`path` was made, a folder
    SyncData,    ///< fdatasync of `descriptor`
    SyncAll,     ///< fsync of `descriptor`
};

/// Folders and paths as the call took them: a relative path is relative to its folder's descriptor.
struct Call {
    Kind kind;
    int folder = -1;
    const char* path = nullptr;
    int toFolder = -1;
    const char* to = nullptr;
    int descriptor = -1;
};

using Listener = void (*)(const Call&);

/// From now on, `listener` hears of every such call that succeeded, on the thread that made it, just after it. A
/// listener is never removed; one that has nothing to do returns at once.
void listen(Listener listener);

/// From now on, until called again with an empty fragment, a rename or link of a path that holds `fragment` fails
/// with EXDEV before it is made, as between two disks. One fragment at a time; the caller keeps it alive.
void refuseNamesAcrossDisks(const char* fragment);

/// From now on, until called again with false, a rename that refuses to replace a file fails with EINVAL, as on a file
/// system that cannot rename so.
void refuseNoReplaceRenames(bool refused);

/// The next unlink of a path that holds `fragment` fails with EBUSY; an empty fragment refuses none. One fragment at a
/// time; the caller keeps it alive.
void refuseNextUnlink(const char* fragment);

/// The next fdatasync or fsync of a file whose path holds `fragment` fails with EIO and syncs nothing, as where the
/// disk could not write the file out, which the kernel reports once; an empty fragment fails none. One fragment at a
/// time; the caller keeps it alive.
void failNextSync(const char* fragment);

}  // namespace test::diskcalls
