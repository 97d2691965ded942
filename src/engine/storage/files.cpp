#include "engine/storage/files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

// Leaves room for prefixes and endings within the usual limit of 255 bytes.
constexpr size_t kLongestName = 200;

// An open file or folder.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file{path, O_WRONLY | O_CREAT | O_TRUNC};
    if (!file.IsOpen()) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number) == 0 ? std::error_code{} : LastError();
}

bool IsInsideCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    if (error) return error;

    // Writers take turns, so the draft can have a fixed name and killed ones don't pile up.
    const Descriptor folder{folderPath, O_RDONLY | O_DIRECTORY};
    if (!folder.IsOpen()) return LastError();
    while (flock(folder.number, LOCK_EX) != 0 && errno == EINTR) continue;

    const std::filesystem::path draft = file.string() + ".draft";
    error = WriteAndSync(draft, bytes);
    if (!error) std::filesystem::rename(draft, file, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // Some file systems can't sync a folder. The file is in place all the same.
    fsync(folder.number);
    return {};
}

std::string SafeFileName(std::string_view name) {
    constexpr std::string_view kReserved = R"(/\:*?"<>|)";
    size_t length = std::min(name.size(), kLongestName);
    while (length > 0 && length < name.size() && IsInsideCharacter(name[length])) --length;

    std::string safe{name.substr(0, length)};
    for (char& byte : safe) {
        if (static_cast<unsigned char>(byte) < ' ' || kReserved.find(byte) != kReserved.npos) byte = '_';
    }
    if (safe.empty() || safe.starts_with('.')) safe.insert(0, 1, '_');
    return safe;
}

}  // namespace engine
