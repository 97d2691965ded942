#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "engine/storage/preferences.h"

namespace engine {

using PreferenceTable = std::map<std::string, Preferences::Value, std::less<>>;

// One copy of the preferences on disk: a line for each value, then a checksum that gives damage away.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    // None when the file is missing or unreadable. An unreadable one is set aside under another name.
    std::optional<PreferenceTable> Read();
    [[nodiscard]] std::error_code Write(const PreferenceTable& table);

    const std::filesystem::path& Path() const { return path; }

private:
    std::error_code SetAside();

    std::filesystem::path path;
    bool mustBeSetAside = false;
};

}  // namespace engine
