#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/storage/file_system.h"
#include "engine/storage/preferences.h"

namespace engine {

using PreferenceTable = std::map<std::string, Preferences::Value, std::less<>>;

// One copy of the preferences on disk: a line for each value, then a checksum that gives damage away.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path, FileSystem& files = FileSystem::Disk())
        : path(std::move(path)), files(&files) {}

    // None when the file is missing, damaged or can't be read. A damaged one is set aside under another name.
    // One that can't be read for another reason, such as its rights or the disk, stays where it is and
    // `error` says why. A value that can't be read is left out, and costs only itself.
    std::optional<PreferenceTable> Read(std::error_code& error);
    std::optional<PreferenceTable> Read() {
        std::error_code ignored;
        return Read(ignored);
    }
    [[nodiscard]] std::error_code Write(const PreferenceTable& table);

    const std::filesystem::path& Path() const { return path; }

private:
    std::error_code SetAside();

    std::filesystem::path path;
    FileSystem* files;
    bool mustBeSetAside = false;
};

// The two copies of the preferences in a data folder: the main one, which every save replaces, and the
// spare, the last good copy, which a save of both brings up to date too. Any thread may save.
class SavedPreferences {
public:
    // Counts the changes of a run. What the files hold at the start is revision 0.
    using Revision = std::uint64_t;

    explicit SavedPreferences(const std::filesystem::path& folder, FileSystem& files = FileSystem::Disk());

    // What the last run left: the main copy, or the spare when the main one is missing or damaged. When a
    // copy can't be read for another reason, nothing is saved over either in this run.
    PreferenceTable Load();
    // Whether one copy was missing or damaged, so that the next save of both must restore it.
    bool IsACopyLost() const { return isACopyLost; }

    // Each does nothing when the copies already have that revision.
    void Save(const PreferenceTable& table, Revision revision) { main.Write(table, revision, isReadOnly); }
    void SaveBoth(const PreferenceTable& table, Revision revision) {
        main.Write(table, revision, isReadOnly);
        spare.Write(table, revision, isReadOnly);
    }

private:
    // A file that two threads write, and that never goes back to an older revision.
    class Copy {
    public:
        Copy(std::filesystem::path path, FileSystem& files) : file(std::move(path), files) {}

        // Sets `isReadOnly` when the file is there but can't be read.
        std::optional<PreferenceTable> Read(bool& isReadOnly);
        void Write(const PreferenceTable& table, Revision revision, bool isReadOnly);

    private:
        PreferenceFile file;
        std::mutex mutex;
        std::atomic<Revision> written = 0;
    };

    Copy main;
    Copy spare;
    bool isACopyLost = false;
    bool isReadOnly = false;
};

}  // namespace engine
