#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/file_system.h"

namespace engine {

// Replaces a file, making its folder if need be. Whenever the process dies or the power fails, and whoever
// else writes, the file holds all of the old bytes or all of the new; once this returns without an error,
// the new. Waits for the disk, but never for another process.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                                  FileSystem& files = FileSystem::Disk());

// Makes a folder and the missing ones above it, so that they last.
[[nodiscard]] std::error_code MakeFolders(const std::filesystem::path& folder,
                                          FileSystem& files = FileSystem::Disk());

// Removes the drafts that writers killed in the middle of a write left in a folder. Only while no other
// process writes there.
void RemoveDrafts(const std::filesystem::path& folder, FileSystem& files = FileSystem::Disk());

// Keeps other copies of the game out of a data folder for as long as it lives.
class FolderLock {
public:
    // Throws, at once, when another process holds the folder. Where the file system can't lock, the folder
    // is used unlocked.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

// A name from outside as the name of one file: it can't leave its folder or be too long for it.
std::string SafeFileName(std::string_view name);

}  // namespace engine
