#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

// The files under the assets folder, which lies beside the program. Paths are relative to it, or absolute.
class AssetFiles {
public:
    // Puts a folder in front of those searched so far.
    static void AddRoot(std::filesystem::path folder);

    static std::optional<std::filesystem::path> Find(std::string_view path);
    // These three throw an AssetError when the file is missing.
    static std::filesystem::path Locate(std::string_view path);
    static std::string ReadText(std::string_view path);
    static Json ReadJson(std::string_view path);

    // The paths of all files in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

// The bytes of any file; none when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
