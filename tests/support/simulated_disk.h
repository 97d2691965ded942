#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/random.h"
#include "engine/storage/file_system.h"

namespace test {

// A disk in memory that keeps apart, for each file and each name in a folder, what was synced and what
// wasn't, and whose power can be cut. At a cut every change that wasn't synced is lost, but for the last:
// half of the time its write is torn at a random byte, or its change of a name lasts.
class SimulatedDisk : public engine::FileSystem {
public:
    // Thrown by the call that the power cut stops.
    struct PowerCut {};

    // The power goes at the start of the change after the next `changes` ones. 0 leaves it on.
    void CutPowerAfter(int changes);
    // The disk as it comes back after the cut.
    void Restart(engine::RandomStream& chance);

    std::error_code Read(const std::filesystem::path& file, std::string& bytes) override;
    std::error_code Create(const std::filesystem::path& file, std::string_view bytes) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code Remove(const std::filesystem::path& file) override;
    std::error_code MakeFolder(const std::filesystem::path& folder) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code List(const std::filesystem::path& folder, std::vector<std::string>& names) override;

private:
    struct Node {
        bool isFolder = false;
        std::string bytes, syncedBytes;
        std::map<std::string, std::shared_ptr<Node>> names, syncedNames;
    };
    using NodeRef = std::shared_ptr<Node>;

    // The node at a path, or null.
    NodeRef Find(const std::filesystem::path& path) const;
    // The folder that holds a path: null with the error when it is missing or not a folder.
    NodeRef FolderOf(const std::filesystem::path& path, std::error_code& error) const;
    // Counts down to the cut. `partly` is what of this change may last without a sync.
    void Change(std::function<void(engine::RandomStream&)> partly);

    std::recursive_mutex mutex;
    const NodeRef root = std::make_shared<Node>(Node{.isFolder = true});
    int changesLeft = 0;
    std::function<void(engine::RandomStream&)> lastChange;
};

}  // namespace test
