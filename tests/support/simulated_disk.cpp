/*
 * Keeps a tree of nodes in memory with a live and a synced side: bytes for files, names for
 * folders. File operations work on the live side, syncing copies it across, and Restart brings
 * back the synced side. Each step of an operation that alters the disk first goes through Change,
 * which may throw the power cut and otherwise keeps what could last of that step. Operations
 * return their errors before reaching Change, so a refused call uses up no step. Find, FolderOf
 * and Change rely on their caller to hold the lock.
 */
#include "support/simulated_disk.h"

namespace test {

using engine::RandomStream;

void SimulatedDisk::CutPowerAfter(int changes) {
    const std::scoped_lock lock{mutex};
    changesLeft = changes;
}

void SimulatedDisk::Restart(RandomStream& chance) {
    const std::scoped_lock lock{mutex};
    // This writes into the synced side, so it has to run before the walk below copies that side
    // back.
    if (lastChange && chance.RangeInt(0, 2) == 0) lastChange(chance);
    lastChange = nullptr;
    changesLeft = 0;
    // Only what is reachable through synced names comes back, as it was synced.
    std::vector<NodeRef> left{root};
    while (!left.empty()) {
        const NodeRef node = left.back();
        left.pop_back();
        node->bytes = node->syncedBytes;
        node->names = node->syncedNames;
        for (const auto& [name, child] : node->names) left.push_back(child);
    }
}

SimulatedDisk::NodeRef SimulatedDisk::Find(const std::filesystem::path& path) const {
    NodeRef node = root;
    for (const std::filesystem::path& part : path.relative_path()) {
        // "/a/./b/" and "a/b" reach the same node, and "/" gives the root. ".." gets no special
        // treatment and is looked up as a name.
        if (part.empty() || part == ".") continue;
        if (!node->isFolder) return nullptr;
        const auto found = node->names.find(part.string());
        if (found == node->names.end()) return nullptr;
        node = found->second;
    }
    return node;
}

SimulatedDisk::NodeRef SimulatedDisk::FolderOf(const std::filesystem::path& path,
                                               std::error_code& error) const {
    // Find also gives null when a file stands further up the path, so not_a_directory is reported
    // only when the direct parent is a file.
    NodeRef folder = Find(path.parent_path());
    error = !folder             ? std::make_error_code(std::errc::no_such_file_or_directory)
            : !folder->isFolder ? std::make_error_code(std::errc::not_a_directory)
                                : std::error_code{};
    return error ? nullptr : folder;
}

void SimulatedDisk::Change(std::function<void(RandomStream&)> partly) {
    // With 3 left, two steps pass and the third throws. It throws before lastChange is replaced,
    // so the step before the cut is the one that may still last.
    if (changesLeft > 0 && --changesLeft == 0) throw PowerCut{};
    lastChange = std::move(partly);
}

std::error_code SimulatedDisk::Read(const std::filesystem::path& file, std::string& bytes) {
    const std::scoped_lock lock{mutex};
    const NodeRef node = Find(file);
    if (!node) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (node->isFolder) return engine::NotARegularFile();
    bytes = node->bytes;
    return {};
}

std::error_code SimulatedDisk::Create(const std::filesystem::path& file, std::string_view bytes) {
    const std::scoped_lock lock{mutex};
    std::error_code error;
    const NodeRef folder = FolderOf(file, error);
    if (error) return error;
    const std::string name = file.filename().string();
    if (folder->names.contains(name)) return std::make_error_code(std::errc::file_exists);

    const NodeRef node = std::make_shared<Node>();
    // Creating takes three steps: the name, the bytes and the sync of the bytes. The name itself
    // lasts for certain only after SyncFolder on the parent.
    Change([=](RandomStream&) { folder->syncedNames[name] = node; });
    folder->names[name] = node;
    Change([=](RandomStream& chance) {
        node->syncedBytes =
            node->bytes.substr(0, chance.RangeInt(0, static_cast<int>(node->bytes.size()) + 1));
    });
    node->bytes = bytes;
    // Once this step passes, the bytes are synced whole, so the torn version is dropped.
    Change(nullptr);
    node->syncedBytes = node->bytes;
    return {};
}

std::error_code SimulatedDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::scoped_lock lock{mutex};
    std::error_code error;
    const NodeRef fromFolder = FolderOf(from, error);
    if (error) return error;
    const NodeRef toFolder = FolderOf(to, error);
    if (error) return error;
    const std::string fromName = from.filename().string(), toName = to.filename().string();
    const auto found = fromFolder->names.find(fromName);
    if (found == fromFolder->names.end()) return std::make_error_code(std::errc::no_such_file_or_directory);

    // Holds the node, as erasing its old name may drop the last other reference.
    const NodeRef node = found->second;
    // Both names change in one step, so a cut can't keep half of the move this way. A rename
    // between folders needs SyncFolder on both. An existing target is replaced.
    Change([=](RandomStream&) {
        fromFolder->syncedNames.erase(fromName);
        toFolder->syncedNames[toName] = node;
    });
    fromFolder->names.erase(fromName);
    toFolder->names[toName] = node;
    return {};
}

std::error_code SimulatedDisk::Remove(const std::filesystem::path& file) {
    const std::scoped_lock lock{mutex};
    std::error_code error;
    const NodeRef folder = FolderOf(file, error);
    if (error) return error;
    const std::string name = file.filename().string();
    if (!folder->names.contains(name)) return std::make_error_code(std::errc::no_such_file_or_directory);
    Change([=](RandomStream&) { folder->syncedNames.erase(name); });
    folder->names.erase(name);
    return {};
}

std::error_code SimulatedDisk::MakeFolder(const std::filesystem::path& path) {
    const std::scoped_lock lock{mutex};
    std::error_code error;
    const NodeRef folder = FolderOf(path, error);
    if (error) return error;
    const std::string name = path.filename().string();
    // The root and paths ending in a slash have an empty file name. FolderOf has by then found the
    // folder itself, so it exists.
    if (name.empty() || name == "." || folder->names.contains(name)) {
        return std::make_error_code(std::errc::file_exists);
    }
    const NodeRef node = std::make_shared<Node>(Node{.isFolder = true});
    Change([=](RandomStream&) { folder->syncedNames[name] = node; });
    folder->names[name] = node;
    return {};
}

std::error_code SimulatedDisk::SyncFolder(const std::filesystem::path& path) {
    const std::scoped_lock lock{mutex};
    const NodeRef folder = Find(path);
    if (!folder || !folder->isFolder) return std::make_error_code(std::errc::not_a_directory);
    Change(nullptr);
    // Covers this folder's own names only, not those inside its subfolders.
    folder->syncedNames = folder->names;
    return {};
}

std::error_code SimulatedDisk::List(const std::filesystem::path& path, std::vector<std::string>& names) {
    const std::scoped_lock lock{mutex};
    const NodeRef folder = Find(path);
    if (!folder || !folder->isFolder) return std::make_error_code(std::errc::no_such_file_or_directory);
    // Cleared only after the checks, so a failed call leaves the caller's list as it was.
    names.clear();
    for (const auto& [name, node] : folder->names) names.push_back(name);
    return {};
}

}  // namespace test
