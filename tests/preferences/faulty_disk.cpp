/*
 * Passes SQLite's file calls on to the platform's default VFS and applies the faults held by the
 * one live FaultyDisk on the way. Its constructor builds a table of forwarding functions and
 * registers it as the default VFS; the destructor puts the platform's back. Files opened in
 * between carry a shim whose methods reach the fault state through FaultyDisk::current(), so they
 * have to be closed before that object goes. Writes, truncations and syncs count a change, then
 * return an injected code if one is set, and only then touch the real file.
 */
#include "preferences/faulty_disk.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace engine::testing {
namespace {

FaultyDisk* active = nullptr;
sqlite3_vfs* platform = nullptr;

// Our file object, with the platform's own right behind it in the same block.
struct alignas(8) File {
    // Must stay first: SQLite holds a pointer to this member, and ours() casts it back to the
    // whole File.
    sqlite3_file base;
    sqlite3_file* real;
    std::string path;
};

File& ours(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}
sqlite3_file* real(sqlite3_file* file) {
    return ours(file).real;
}
const sqlite3_io_methods& methods(sqlite3_file* file) {
    return *real(file)->pMethods;
}

std::int64_t sizeOf(sqlite3_file* file) {
    sqlite3_int64 size = 0;
    methods(file).xFileSize(real(file), &size);
    return size;
}

// A path that cannot be examined counts as zero bytes, so a file that does not exist yet is
// charged in full.
std::int64_t sizeOnDisk(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_size : 0;
}

int fileClose(sqlite3_file* file) {
    const int rc = real(file)->pMethods ? methods(file).xClose(real(file)) : SQLITE_OK;
    // SQLite owns the memory, so only the destructor runs here, to free the path. It comes last
    // because real() reads the shim.
    ours(file).~File();
    return rc;
}

int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return methods(file).xRead(real(file), buffer, amount, offset);
}

int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    FaultyDisk& disk = FaultyDisk::current();
    disk.change();
    if (disk.injected() != SQLITE_OK) return disk.injected();
    const std::int64_t size = sizeOf(file);
    // Only growth costs space: in a file of 4096 bytes, writing 4096 at offset 0 takes nothing, at
    // offset 4096 it takes 4096.
    if (disk.take(std::max<std::int64_t>(0, offset + amount - size))) {
        return methods(file).xWrite(real(file), buffer, amount, offset);
    }
    // A full disk takes what fits of a write and refuses the rest.
    const std::int64_t fits = size + disk.freeBytes() - offset;
    // With a size of 4096, 1000 bytes free and 4096 to write at offset 4096, fits is 1000. It is
    // below amount whenever the take failed for lack of room, so the cast to int loses nothing.
    if (fits > 0) {
        disk.take(disk.freeBytes());
        methods(file).xWrite(real(file), buffer, static_cast<int>(fits), offset);
    }
    return SQLITE_FULL;
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    FaultyDisk& disk = FaultyDisk::current();
    disk.change();
    if (disk.injected() != SQLITE_OK) return disk.injected();
    const std::int64_t now = sizeOf(file);
    if (size > now && !disk.take(size - now)) return SQLITE_FULL;
    const int rc = methods(file).xTruncate(real(file), size);
    if (rc == SQLITE_OK && size < now) disk.giveBack(now - size);
    return rc;
}

int fileSync(sqlite3_file* file, int flags) {
    FaultyDisk& disk = FaultyDisk::current();
    disk.change();
    if (disk.injected() != SQLITE_OK) return disk.injected();
    return methods(file).xSync(real(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methods(file).xFileSize(real(file), size);
}
int fileLock(sqlite3_file* file, int level) {
    return methods(file).xLock(real(file), level);
}
int fileUnlock(sqlite3_file* file, int level) {
    return methods(file).xUnlock(real(file), level);
}
int fileCheckReservedLock(sqlite3_file* file, int* out) {
    return methods(file).xCheckReservedLock(real(file), out);
}
int fileControl(sqlite3_file* file, int op, void* argument) {
    return methods(file).xFileControl(real(file), op, argument);
}
int fileSectorSize(sqlite3_file* file) {
    return methods(file).xSectorSize(real(file));
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return methods(file).xDeviceCharacteristics(real(file));
}

int shmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** mapped) {
    // The platform grows the index itself, without passing through fileWrite, so growth is charged
    // here. Regions count from zero: region 1 of 32768 bytes needs a file of 65536.
    if (extend) {
        const std::int64_t wanted = static_cast<std::int64_t>(region + 1) * regionSize;
        const std::int64_t now = sizeOnDisk(ours(file).path + "-shm");
        if (wanted > now && !FaultyDisk::current().take(wanted - now)) return SQLITE_IOERR_SHMSIZE;
    }
    return methods(file).xShmMap(real(file), region, regionSize, extend, mapped);
}
int shmLock(sqlite3_file* file, int offset, int n, int flags) {
    return methods(file).xShmLock(real(file), offset, n, flags);
}
void shmBarrier(sqlite3_file* file) {
    methods(file).xShmBarrier(real(file));
}
int shmUnmap(sqlite3_file* file, int deleteFlag) {
    const std::string index = ours(file).path + "-shm";
    const std::int64_t size = sizeOnDisk(index);
    const int rc = methods(file).xShmUnmap(real(file), deleteFlag);
    // The flag alone does not prove the index was deleted, so its space returns only once the file
    // is gone. The size had to be read before that.
    if (deleteFlag && access(index.c_str(), F_OK) != 0) FaultyDisk::current().giveBack(size);
    return rc;
}
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return methods(file).xFetch(real(file), offset, amount, page);
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return methods(file).xUnfetch(real(file), offset, page);
}

// Filled by position, in the order of SQLite's struct. SQLite checks the version number before it
// uses the shared-memory and fetch entries; 3 covers both.
const sqlite3_io_methods kFileMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    fetch,
    unfetch,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // Only a file that is not there yet counts as created. The count comes before the open, so a
    // kill here leaves no file.
    if ((flags & SQLITE_OPEN_CREATE) && name && access(name, F_OK) != 0) {
        FaultyDisk::current().change();
    }
    File& shim = *new (file) File{
        {nullptr},
        reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File)),
        name ? name : ""};
    const int rc = platform->xOpen(platform, name, shim.real, flags, outFlags);
    // SQLite calls xClose, even after a failed open, exactly when pMethods is set. The shim
    // therefore mirrors the platform's object, and destroys itself where no close will follow.
    shim.base.pMethods = shim.real->pMethods ? &kFileMethods : nullptr;
    if (!shim.base.pMethods) shim.~File();
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncFolder) {
    FaultyDisk& disk = FaultyDisk::current();
    disk.change();
    const std::int64_t size = sizeOnDisk(name);
    const int rc = platform->xDelete(platform, name, syncFolder);
    if (rc == SQLITE_OK) disk.giveBack(size);
    return rc;
}

// This and the calls below only forward. They pass `platform` instead of the VFS they receive,
// because the platform's functions expect their own object.
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return platform->xAccess(platform, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return platform->xFullPathname(platform, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) {
    return platform->xDlOpen(platform, name);
}
void vfsDlError(sqlite3_vfs*, int size, char* out) {
    platform->xDlError(platform, size, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return platform->xDlSym(platform, library, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* library) {
    platform->xDlClose(platform, library);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return platform->xRandomness(platform, size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds) {
    return platform->xSleep(platform, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* now) {
    return platform->xCurrentTime(platform, now);
}
int vfsGetLastError(sqlite3_vfs*, int size, char* out) {
    return platform->xGetLastError(platform, size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return platform->xCurrentTimeInt64(platform, now);
}
int vfsSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return platform->xSetSystemCall(platform, name, call);
}
sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs*, const char* name) {
    return platform->xGetSystemCall(platform, name);
}
const char* vfsNextSystemCall(sqlite3_vfs*, const char* name) {
    return platform->xNextSystemCall(platform, name);
}

sqlite3_vfs faultyVfs() {
    // The platform's version keeps SQLite from calling entries the platform lacks. The file size
    // asks for room for both objects, matching the offset used in vfsOpen.
    return {platform->iVersion,
            static_cast<int>(sizeof(File)) + platform->szOsFile,
            platform->mxPathname,
            nullptr,
            "faulty-disk",
            nullptr,
            vfsOpen,
            vfsDelete,
            vfsAccess,
            vfsFullPathname,
            vfsDlOpen,
            vfsDlError,
            vfsDlSym,
            vfsDlClose,
            vfsRandomness,
            vfsSleep,
            vfsCurrentTime,
            vfsGetLastError,
            vfsCurrentTimeInt64,
            vfsSetSystemCall,
            vfsGetSystemCall,
            vfsNextSystemCall};
}

// At file scope because SQLite keeps the pointer while the VFS is registered.
sqlite3_vfs registered{};

}  // namespace

FaultyDisk::FaultyDisk(std::int64_t freeBytes) : free_(freeBytes) {
    if (active) throw std::logic_error("one FaultyDisk at a time");
    // Looked up before registering, or the default found would be this VFS and forwarding would
    // never end. faultyVfs() reads `platform`, so that is set first.
    platform_ = sqlite3_vfs_find(nullptr);
    platform = platform_;
    registered = faultyVfs();
    active = this;
    sqlite3_vfs_register(&registered, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&registered);
    // Registering a VFS that is already listed is allowed; the 1 makes it the default again.
    sqlite3_vfs_register(platform_, 1);
    active = nullptr;
}

FaultyDisk& FaultyDisk::current() {
    return *active;
}

void FaultyDisk::change() {
    // Callers count before they act, so with killAt_ at 3 two changes are made and the third is
    // not. The default 0 kills nothing, as the first count is 1.
    if (++changes_ == killAt_) kill(getpid(), SIGKILL);
}

bool FaultyDisk::take(std::int64_t bytes) {
    if (bytes > free_) return false;
    free_ -= bytes;
    return true;
}

}  // namespace engine::testing
