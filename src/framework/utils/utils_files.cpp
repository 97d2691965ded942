/*
 * Writes a folder tree with its file sizes as indented text, each level of the recursion appending
 * to the same string.
 */
#include <set>

#include "framework/utils/utils.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

// The handler covers the whole function, so an error in an inner folder cuts short that folder
// alone and the outer listing goes on.
void AppendListing(const fs::path& folder, size_t depth, std::string& outputListDir) try {
    // Directory iteration has no fixed order; the set and the map sort the output by name.
    std::set<fs::path> folders;
    std::map<fs::path, double> megabytes;
    double total = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder}) {
        if (entry.is_regular_file()) total += megabytes[entry.path().filename()] = entry.file_size() / 1e6;
        // Following a link to a parent folder would recurse without end.
        if (entry.is_directory() && !entry.is_symlink()) folders.insert(entry);
    }

    const std::string indent(depth, '\t');
    // The total covers the files directly in this folder, not those in inner folders.
    outputListDir +=
        fmt::format("{}{} : files size = {:.4f} MB\n", indent, folder.filename().string(), total);
    for (const fs::path& inner : folders) AppendListing(inner, depth + 1, outputListDir);
    for (const auto& [name, size] : megabytes) {
        outputListDir += fmt::format("{}\t{} : size = {:.4f} MB\n", indent, name.string(), size);
    }
} catch (const fs::filesystem_error& error) {
    outputListDir += error.what();
}

}  // namespace

std::string Utils::ListDirectory(const fs::path& path) {
    std::string outputListDir;
    AppendListing(path, 1, outputListDir);
    return outputListDir;
}

}  // namespace framework
