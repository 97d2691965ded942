#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// What saved data is written through. The game's is the disk; a test can put one in its place that loses,
// at a power cut, what was never synced. Any thread may use it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The machine's own, which writes through to its disk.
    static FileSystem& Disk();

    // The whole of a regular file. A missing one gives no_such_file_or_directory, and anything else at its
    // name, a link too, gives NotARegularFile() without being followed or read.
    [[nodiscard]] virtual std::error_code Read(const std::filesystem::path& file, std::string& bytes) = 0;
    // Makes a new file with these bytes and syncs them. Whatever is already at the name, a link or a file
    // planted there, is neither followed nor written: that gives file_exists.
    [[nodiscard]] virtual std::error_code Create(const std::filesystem::path& file,
                                                 std::string_view bytes) = 0;
    // Puts `from` in the place of `to` at once. Only a sync of their folder makes that last.
    [[nodiscard]] virtual std::error_code Rename(const std::filesystem::path& from,
                                                 const std::filesystem::path& to) = 0;
    [[nodiscard]] virtual std::error_code Remove(const std::filesystem::path& file) = 0;
    // Makes one folder in an existing one. Gives file_exists when something is there already.
    [[nodiscard]] virtual std::error_code MakeFolder(const std::filesystem::path& folder) = 0;
    // Makes the changes to a folder's names last.
    [[nodiscard]] virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
    // The names in a folder.
    [[nodiscard]] virtual std::error_code List(const std::filesystem::path& folder,
                                               std::vector<std::string>& names) = 0;
};

// The error of a name that holds no regular file: a link, a folder, a device.
std::error_code NotARegularFile();

}  // namespace engine
