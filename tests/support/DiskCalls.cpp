#include "support/DiskCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace test::diskcalls {
namespace {

std::array<std::atomic<Listener>, 4> listeners{};
std::atomic<const char*> refusedFragment{nullptr};
std::atomic<bool> refusesNoReplace{false};
std::atomic<const char*> refusedUnlinks{nullptr};
std::atomic<const char*> failedSyncs{nullptr};

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int tell(int result, const Call& call) {
    if (result == 0) {
        for (const auto& listener : listeners) {
            if (const Listener heard = listener.load())
                heard(call);
        }
    }
    return result;
}

/// Whether a rename or link from `path` is to fail as between two disks; sets errno when it is.
bool isRefused(const char* path) {
    const char* const fragment = refusedFragment.load();
    if (fragment == nullptr || *fragment == '\0' || path == nullptr || std::strstr(path, fragment) == nullptr)
        return false;
    errno = EXDEV;
    return true;
}

/// Whether this unlink of `path` is to fail; sets errno when it is.
bool isUnlinkRefused(const char* path) {
    const char* const fragment = refusedUnlinks.load();
    if (fragment == nullptr || *fragment == '\0' || path == nullptr || std::strstr(path, fragment) == nullptr)
        return false;
    if (refusedUnlinks.exchange(nullptr) != fragment)
        return false;
    errno = EBUSY;
    return true;
}

/// Whether this sync of `descriptor` is to fail; sets errno when it is.
bool isSyncFailed(int descriptor) {
    const char* const fragment = failedSyncs.load();
    if (fragment == nullptr || *fragment == '\0')
        return false;
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    if (::readlink(link.c_str(), path.data(), path.size() - 1) < 0 || std::strstr(path.data(), fragment) == nullptr)
        return false;
    if (failedSyncs.exchange(nullptr) != fragment)
        return false;
    errno = EIO;
    return true;
}

}  // namespace

void failNextSync(const char* fragment) {
    failedSyncs = fragment;
}

void refuseNamesAcrossDisks(const char* fragment) {
    refusedFragment = fragment;
}

void refuseNoReplaceRenames(bool refused) {
    refusesNoReplace = refused;
}

void refuseNextUnlink(const char* fragment) {
    refusedUnlinks = fragment;
}

void listen(Listener listener) {
    for (auto& slot : listeners) {
        Listener empty = nullptr;
        if (slot.compare_exchange_strong(empty, listener))
            return;
    }
    std::fputs("too many listeners to the disk's calls\n", stderr);
    std::abort();
}

}  // namespace test::diskcalls

using test::diskcalls::Call;
using test::diskcalls::isRefused;
using test::diskcalls::isSyncFailed;
using test::diskcalls::isUnlinkRefused;
using test::diskcalls::Kind;
using test::diskcalls::real;
using test::diskcalls::refusesNoReplace;
using test::diskcalls::tell;

extern "C" {

int rename(const char* from, const char* to) noexcept {
    static auto* const function = real<int(const char*, const char*)>("rename");
    if (isRefused(from))
        return -1;
    return tell(function(from, to),
                {.kind = Kind::Name, .folder = AT_FDCWD, .path = from, .toFolder = AT_FDCWD, .to = to});
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static auto* const function = real<int(int, const char*, int, const char*)>("renameat");
    if (isRefused(from))
        return -1;
    return tell(function(fromFolder, from, toFolder, to),
                {.kind = Kind::Name, .folder = fromFolder, .path = from, .toFolder = toFolder, .to = to});
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    static auto* const function = real<int(int, const char*, int, const char*, unsigned)>("renameat2");
    if (isRefused(from))
        return -1;
    if (flags != 0 && refusesNoReplace) {
        errno = EINVAL;
        return -1;
    }
    return tell(function(fromFolder, from, toFolder, to, flags),
                {.kind = Kind::Name, .folder = fromFolder, .path = from, .toFolder = toFolder, .to = to});
}

int link(const char* from, const char* to) noexcept {
    static auto* const function = real<int(const char*, const char*)>("link");
    if (isRefused(from))
        return -1;
    return tell(function(from, to),
                {.kind = Kind::Name, .folder = AT_FDCWD, .path = from, .toFolder = AT_FDCWD, .to = to});
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    static auto* const function = real<int(int, const char*, int, const char*, int)>("linkat");
    if (isRefused(from))
        return -1;
    return tell(function(fromFolder, from, toFolder, to, flags),
                {.kind = Kind::Name, .folder = fromFolder, .path = from, .toFolder = toFolder, .to = to});
}

int unlink(const char* path) noexcept {
    static auto* const function = real<int(const char*)>("unlink");
    if (isUnlinkRefused(path))
        return -1;
    return tell(function(path), {.kind = Kind::Unlink, .folder = AT_FDCWD, .path = path});
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    static auto* const function = real<int(int, const char*, int)>("unlinkat");
    return tell(function(folder, path, flags), {.kind = Kind::Unlink, .folder = folder, .path = path});
}

int mkdir(const char* path, mode_t mode) noexcept {
    static auto* const function = real<int(const char*, mode_t)>("mkdir");
    return tell(function(path, mode), {.kind = Kind::MakeFolder, .folder = AT_FDCWD, .path = path});
}

int mkdirat(int folder, const char* path, mode_t mode) noexcept {
    static auto* const function = real<int(int, const char*, mode_t)>("mkdirat");
    return tell(function(folder, path, mode), {.kind = Kind::MakeFolder, .folder = folder, .path = path});
}

int fsync(int descriptor) {
    static auto* const function = real<int(int)>("fsync");
    if (isSyncFailed(descriptor))
        return -1;
    return tell(function(descriptor), {.kind = Kind::SyncAll, .descriptor = descriptor});
}

int fdatasync(int descriptor) {
    static auto* const function = real<int(int)>("fdatasync");
    if (isSyncFailed(descriptor))
        return -1;
    return tell(function(descriptor), {.kind = Kind::SyncData, .descriptor = descriptor});
}

}  // extern "C"
