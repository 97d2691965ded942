/*
 * Does the engine's file work through POSIX calls, with a failed call handed back as a
 * std::error_code. RealDisk holds no state of its own, so one shared object serves all callers.
 * Each open file or folder lives in a Descriptor that closes it on every way out. Create syncs
 * only a file's bytes, so a new or changed name lasts only after SyncFolder on its folder.
 */
#include "engine/storage/file_system.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Must run before another call can change errno. The generic category lets callers compare the
// result with std::errc values.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// An open file or folder.
class Descriptor {
public:
    // The mode counts only when the flags include O_CREAT. O_CLOEXEC keeps programs started by
    // this process from inheriting the descriptor.
    Descriptor(const std::filesystem::path& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    // A return statement builds its value before locals are destroyed, so LastError() there reads
    // errno before this close can change it.
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

class StorageErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "storage"; }
    std::string message(int) const override { return "Not a regular file"; }
};

// Some file systems can't sync a folder; what they hold is as lasting as they make it.
bool CantSyncFolders(int error) {
    // Asked only once the folder is open, so EBADF here is the answer of fsync and not a failed
    // open.
    return error == EINVAL || error == ENOTSUP || error == EBADF;
}

class RealDisk : public FileSystem {
public:
    std::error_code Read(const std::filesystem::path& file, std::string& bytes) override {
        // Not blocking: a pipe planted there would wait for a writer.
        const Descriptor in{file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK};
        // With O_NOFOLLOW, a link as the last part of the path fails with ELOOP.
        if (!in.IsOpen()) return errno == ELOOP ? NotARegularFile() : LastError();
        struct stat status {};
        // The check is made on the open descriptor rather than the path, so the file checked is
        // the file read.
        if (fstat(in.number, &status) != 0) return LastError();
        if (!S_ISREG(status.st_mode)) return NotARegularFile();

        bytes.clear();
        char buffer[1 << 16];
        for (;;) {
            // One read may return less than was asked, and only 0 means the end: 100,000 bytes can
            // arrive as 65,536, then 34,464, then 0. A read broken off by a signal (EINTR) is
            // tried again.
            const ssize_t count = read(in.number, buffer, sizeof buffer);
            if (count == 0) return {};
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) bytes.append(buffer, count);
        }
    }

    std::error_code Create(const std::filesystem::path& file, std::string_view bytes) override {
        // O_EXCL makes an existing name fail with EEXIST, which WriteFileAtomically takes as a
        // sign to try another name. A failure after this point leaves a partial file for the
        // caller to remove.
        const Descriptor out{file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW};
        if (!out.IsOpen()) return LastError();
        while (!bytes.empty()) {
            const ssize_t written = write(out.number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return LastError();
            // A write may take only some of the bytes; the rest go round again.
            if (written > 0) bytes.remove_prefix(written);
        }
        return fsync(out.number) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Remove(const std::filesystem::path& file) override {
        return unlink(file.c_str()) == 0 ? std::error_code{} : LastError();
    }

    std::error_code MakeFolder(const std::filesystem::path& folder) override {
        return mkdir(folder.c_str(), 0755) == 0 ? std::error_code{} : LastError();
    }

    std::error_code SyncFolder(const std::filesystem::path& folder) override {
        const Descriptor handle{folder, O_RDONLY | O_DIRECTORY};
        if (!handle.IsOpen()) return LastError();
        return fsync(handle.number) == 0 || CantSyncFolders(errno) ? std::error_code{} : LastError();
    }

    std::error_code List(const std::filesystem::path& folder, std::vector<std::string>& names) override {
        // Cleared before opening, so a folder that can't be opened yields an empty list and not
        // the caller's old names.
        names.clear();
        DIR* listing = opendir(folder.c_str());
        if (!listing) return LastError();
        while (const dirent* entry = readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        closedir(listing);
        return {};
    }
};

}  // namespace

FileSystem& FileSystem::Disk() {
    static RealDisk disk;
    return disk;
}

std::error_code NotARegularFile() {
    static const StorageErrors category;
    // The number must not be 0, which would read as success.
    return {1, category};
}

}  // namespace engine
