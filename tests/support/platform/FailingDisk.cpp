/*
 * Makes storage fail on demand in two separate ways. FullDisk registers itself as SQLite's default
 * file system and wraps each file that is opened through it; calls pass on to the real file
 * system, except that writes, size hints and the creation of files are refused while the shared
 * flag is set. ReadOnlyFolder instead takes write permission away from real files and, for root,
 * drops the capabilities that would override it. Both undo their change in the destructor, so
 * their lifetime marks out the failure.
 */
#include "support/platform/FailingDisk.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Testing {
namespace {

// Shared by all wrapped files and read on each write, so a change reaches stores that are already
// open.
std::atomic<bool> isFull = false;
bool isInstalled = false;
// Stays after the disk is taken away, for the stores still open on it.
sqlite3_vfs* real = nullptr;

/// A file of the real disk, wrapped so that its writes pass here first.
struct File {
    // Must stay the first member: SQLite knows the file by a pointer to this part, and the
    // wrappers cast that pointer back to File.
    sqlite3_file Base;
    sqlite3_file* Real;
};

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real;
}

// Frees the inner file that Open allocated. The wrapper itself lives in memory that SQLite
// provides and releases, so it is not freed here.
int Close(sqlite3_file* file) {
    sqlite3_file* inner = RealOf(file);
    const int status = inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
    sqlite3_free(inner);
    return status;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return RealOf(file)->pMethods->xRead(RealOf(file), buffer, amount, offset);
}

// Refuses before the real file is touched, so no part of the data lands. Overwriting existing
// bytes is refused as well, not just growth.
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (isFull) return SQLITE_FULL;
    return RealOf(file)->pMethods->xWrite(RealOf(file), buffer, amount, offset);
}

// Passes even when full, since cutting a file needs no new room.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return RealOf(file)->pMethods->xTruncate(RealOf(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return RealOf(file)->pMethods->xSync(RealOf(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealOf(file)->pMethods->xFileSize(RealOf(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return RealOf(file)->pMethods->xLock(RealOf(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return RealOf(file)->pMethods->xUnlock(RealOf(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    // Growing a file ahead of its writes needs room too.
    if (isFull && operation == SQLITE_FCNTL_SIZE_HINT) return SQLITE_FULL;
    return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return RealOf(file)->pMethods->xSectorSize(RealOf(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    RealOf(file)->pMethods->xShmBarrier(RealOf(file));
}

int ShmUnmap(sqlite3_file* file, int remove) {
    return RealOf(file)->pMethods->xShmUnmap(RealOf(file), remove);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return RealOf(file)->pMethods->xFetch(RealOf(file), offset, amount, page);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return RealOf(file)->pMethods->xUnfetch(RealOf(file), offset, page);
}

// The leading 3 is the interface version, which tells SQLite that the shared memory entries and
// the Fetch pair are present. The entries are positional and must keep SQLite's order.
const sqlite3_io_methods methods = {3,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // A new file, such as the journal of a store opened afresh, needs room of its own.
    if (isFull && (flags & SQLITE_OPEN_CREATE) && name && access(name, F_OK) != 0) return SQLITE_CANTOPEN;
    // SQLite allocated this block with the szOsFile given at registration, which is why that is
    // the size of File.
    auto* wrapped = reinterpret_cast<File*>(file);
    // Stays null until the real open succeeds, because SQLite calls xClose on any file whose
    // methods are set, even after a failed open.
    wrapped->Base.pMethods = nullptr;
    // The real file system needs a block of its own size, known just at run time.
    wrapped->Real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    if (!wrapped->Real) return SQLITE_NOMEM;
    // Cleared so that, after a failure, a non-null value shows that the real file system left
    // something to close.
    wrapped->Real->pMethods = nullptr;
    const int status = real->xOpen(real, name, wrapped->Real, flags, outFlags);
    if (status != SQLITE_OK) {
        // The library does not close a file that failed to open.
        if (wrapped->Real->pMethods) wrapped->Real->pMethods->xClose(wrapped->Real);
        sqlite3_free(wrapped->Real);
        return status;
    }
    wrapped->Base.pMethods = &methods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    return real->xDelete(real, name, syncDirectory);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return real->xCurrentTime(real, now);
}

// Reports the system's "no space" error while full, in keeping with the refusals above.
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return isFull ? ENOSPC : real->xGetLastError(real, size, out);
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return real->xCurrentTimeInt64(real, now);
}

sqlite3_vfs disk;

}  // namespace

FullDisk::FullDisk() : _previous(sqlite3_vfs_find(nullptr)) {
    // Throwing here leaves the first disk's state alone, as the destructor does not run for an
    // object whose constructor threw.
    if (isInstalled) throw std::logic_error("Only one full disk at a time");
    isInstalled = true;
    real = _previous;
    disk = {.iVersion = 2,
            .szOsFile = sizeof(File),
            .mxPathname = real->mxPathname,
            .zName = "full-disk",
            .xOpen = Open,
            .xDelete = Delete,
            .xAccess = Access,
            .xFullPathname = FullPathname,
            .xDlOpen = real->xDlOpen,
            .xDlError = real->xDlError,
            .xDlSym = real->xDlSym,
            .xDlClose = real->xDlClose,
            .xRandomness = Randomness,
            .xSleep = Sleep,
            .xCurrentTime = CurrentTime,
            .xGetLastError = GetLastError,
            .xCurrentTimeInt64 = CurrentTimeInt64};
    // The 1 makes this the default, so stores that name no file system of their own are opened
    // through it. Those opened earlier keep the one they had.
    sqlite3_vfs_register(&disk, 1);
}

// Makes the earlier file system the default again. Files still open through the wrapper keep
// working, since the methods table and the real pointer stay, and clearing the flag lets them
// write again.
FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&disk);
    sqlite3_vfs_register(_previous, 1);
    isInstalled = false;
    isFull = false;
}

void FullDisk::SetFull(bool full) {
    isFull = full;
}

namespace {

/// The administrator's powers over files that are not theirs to write.
constexpr std::uint32_t OverridePowers =
    1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER | 1u << CAP_LINUX_IMMUTABLE;

// Changes the effective set and leaves the permitted set alone, which is what allows the powers to
// be raised again later. The 0 in the header means the calling thread. Version 3 capabilities span
// two 32-bit words, hence the array of two; the four powers used here all lie in the first.
bool SetPowers(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    data[0].effective =
        on ? data[0].effective | (data[0].permitted & OverridePowers) : data[0].effective & ~OverridePowers;
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    namespace fs = std::filesystem;
    // Notes the old mode before changing it. Folders keep the execute bit, without which their
    // entries could not be reached: a folder with mode 755 becomes 500, a file with 644 becomes
    // 400.
    const auto shut = [this](const fs::path& path, bool isFolder) {
        _modes.emplace_back(path, fs::status(path).permissions());
        fs::permissions(path, isFolder ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read);
    };
    if (fs::is_directory(_folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) shut(entry.path(), entry.is_directory());
    }
    shut(_folder, fs::is_directory(_folder));
    // Only this thread loses the powers, and so do the threads that it starts meanwhile.
    _droppedPower = geteuid() == 0 && SetPowers(false);
}

// Has to run on the thread that built the object, because the powers belong to a thread.
ReadOnlyFolder::~ReadOnlyFolder() {
    // Comes before the modes are restored, since root needs its powers back to change files that
    // belong to someone else.
    if (_droppedPower) SetPowers(true);
    // Goes backwards, so a path recorded twice, for instance through a link, ends with the mode it
    // had first. Errors are swallowed because a destructor must not throw.
    for (auto mode = _modes.rbegin(); mode != _modes.rend(); ++mode) {
        std::error_code ignored;
        std::filesystem::permissions(mode->first, mode->second, ignored);
    }
}

}  // namespace Testing
