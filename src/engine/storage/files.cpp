/*
 * Replaces files by writing a draft beside the target, renaming it over the target and syncing the
 * folder. WriteFileAtomically has MakeFolders prepare the folder first. A killed writer can leave
 * its draft behind; FolderLock clears such drafts through RemoveDrafts, but only once it holds the
 * lock. SafeFileName stands apart and turns any text into a usable file name.
 */
#include "engine/storage/files.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// Leaves room for prefixes and endings within the usual limit of 255 bytes.
constexpr size_t kLongestName = 200;

// Drafts are named after the file, the process and a count, so that writers need not take turns.
constexpr std::string_view kDraftMark = ".draft";
constexpr int kDraftTries = 8;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: é is C3 A9, and A9 & C0
// gives 80.
bool IsInsideCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Matches "a.txt.draft" and "a.txt.draft-12-0", but not ".draft", which has nothing before the
// mark, nor "a.drafts".
bool IsDraft(std::string_view name) {
    const size_t mark = name.rfind(kDraftMark);
    return mark != name.npos && mark > 0 &&
           (mark + kDraftMark.size() == name.size() || name[mark + kDraftMark.size()] == '-');
}

}  // namespace

// The order matters: Create syncs the draft before the rename, or a power cut could leave the
// file's name on bytes that never reached the disk. The draft shares the target's folder because a
// rename can't cross file systems. When only the last sync fails, the file already holds the new
// bytes, though they may not last.
std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                    FileSystem& files) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const std::error_code error = MakeFolders(folder, files)) return error;

    // Shared by all threads, so that two of them writing the same file get different draft names.
    static std::atomic<unsigned> drafts = 0;
    std::filesystem::path draft;
    std::error_code error;
    for (int tries = 0; tries < kDraftTries; ++tries) {
        draft = fmt::format("{}{}-{}-{}", file.string(), kDraftMark, getpid(), drafts++);
        // What is already at a draft's name was put there by someone else, and is left alone.
        if ((error = files.Create(draft, bytes)) != std::errc::file_exists) break;
    }
    // Every name tried was taken, so the draft at the last one isn't ours and must not reach the
    // Remove below.
    if (error == std::errc::file_exists) return error;
    if (!error) error = files.Rename(draft, file);
    if (error) {
        (void)files.Remove(draft);
        return error;
    }
    return files.SyncFolder(folder);
}

// Tries the folder itself first, so an existing one costs a single call. For a/b/c with only a
// present, c fails, the inner call makes b and syncs a, then c is made and a/b is synced.
std::error_code MakeFolders(const std::filesystem::path& folder, FileSystem& files) {
    std::error_code error = files.MakeFolder(folder);
    if (error == std::errc::file_exists) return {};
    const std::filesystem::path parent = folder.has_parent_path() ? folder.parent_path() : ".";
    // A path that is its own parent, such as "/" or ".", ends the recursion.
    if (error == std::errc::no_such_file_or_directory && parent != folder) {
        if ((error = MakeFolders(parent, files))) return error;
        error = files.MakeFolder(folder);
        // Another thread made it, and syncs it.
        if (error == std::errc::file_exists) return {};
    }
    return error ? error : files.SyncFolder(parent);
}

void RemoveDrafts(const std::filesystem::path& folder, FileSystem& files) {
    std::vector<std::string> names;
    if (files.List(folder, names)) return;
    for (const std::string& name : names) {
        if (IsDraft(name)) (void)files.Remove(folder / name);
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "in-use.lock";
    // Open for reading only, so that the folder can be made read-only while the game runs.
    descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        Log::Warning("{} can't be locked ({}), so keep other copies of the game away from it",
                     folder.string(), std::generic_category().message(errno));
        return;
    }
    // LOCK_NB fails at once instead of waiting. Drafts are removed only with the lock held, since
    // otherwise one may belong to a running writer.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        RemoveDrafts(folder);
        return;
    }
    // Kept now, because later calls can change errno.
    const int error = errno;
    if (error == EWOULDBLOCK) {
        // The destructor doesn't run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(std::exchange(descriptor, -1));
        throw std::runtime_error{
            fmt::format("{} is in use by another copy of the game; close that one first", folder.string())};
    }
    Log::Warning("{} can't be locked ({}), so keep other copies of the game away from it", folder.string(),
                 std::generic_category().message(error));
}

FolderLock::~FolderLock() {
    // Closing it ends the lock.
    if (descriptor >= 0) close(descriptor);
}

// "../a:b" becomes "_.._a_b". Different names can give the same result, as "a/b" and "a:b" both
// do.
std::string SafeFileName(std::string_view name) {
    constexpr std::string_view kReserved = R"(/\:*?"<>|)";
    // A cut inside a UTF-8 character moves back to its start: if bytes 199 and 200 form one
    // character, 199 bytes are kept.
    size_t length = std::min(name.size(), kLongestName);
    while (length > 0 && length < name.size() && IsInsideCharacter(name[length])) --length;

    std::string safe{name.substr(0, length)};
    for (char& byte : safe) {
        // Without the cast, where char is signed, bytes from 0x80 up would count as below a space
        // and be replaced.
        if (static_cast<unsigned char>(byte) < ' ' || kReserved.find(byte) != kReserved.npos) byte = '_';
    }
    if (safe.empty() || safe.starts_with('.')) safe.insert(0, 1, '_');
    return safe;
}

}  // namespace engine
