/*
 * Looks files up in an ordered list of root folders, where the first root that holds a file wins.
 * Locate builds on Find and throws when nothing is found; the text and JSON readers go through it
 * to ReadFile.
 */
#include "engine/core/asset_files.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Roots() {
    // The link names the running program, so the working directory doesn't matter.
    static std::vector<fs::path> roots{fs::read_symlink("/proc/self/exe").parent_path() / "assets"};
    return roots;
}

}  // namespace

void AssetFiles::AddRoot(fs::path folder) {
    Roots().insert(Roots().begin(), std::move(folder));
}

std::optional<fs::path> AssetFiles::Find(std::string_view path) {
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        // Joining an absolute path to a root yields that path alone, which is how absolute paths
        // work.
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return std::nullopt;
}

fs::path AssetFiles::Locate(std::string_view path) {
    if (std::optional<fs::path> file = Find(path)) return *file;
    throw AssetError{fmt::format("{}: no such file", path)};
}

std::string AssetFiles::ReadText(std::string_view path) {
    if (std::optional<std::string> text = ReadFile(Locate(path))) return *text;
    throw AssetError{fmt::format("{}: can't be read", path)};
}

Json AssetFiles::ReadJson(std::string_view path) {
    return Json::Parse(ReadText(path), std::string{path});
}

std::vector<std::string> AssetFiles::List(std::string_view folder) {
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator{root / folder, ignored}) {
            // The set sorts the paths and keeps one entry for a file that several roots hold.
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream stream{file, std::ios::binary};
    // Opening a directory as a stream can succeed, so it is ruled out separately.
    if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine
