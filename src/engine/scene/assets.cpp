/*
 * Holds one process-wide map from a path and a C++ type to a type-erased shared pointer, so one
 * path loaded as two types makes two entries.
 */
#include "engine/scene/assets.h"

#include <map>
#include <typeindex>

#include "engine/core/immortal.h"

namespace engine {
namespace {

using Cache = std::map<std::pair<std::string, std::type_index>, Asset<void>>;

Cache& Loaded() {
    static Immortal<Cache> cache;
    return *cache;
}

}  // namespace

std::string Assets::PathOf(const void* asset) {
    for (const auto& [key, loaded] : Loaded()) {
        if (loaded.get() == asset) return key.first;
    }
    return {};
}

// The cache's own pointer counts as one, so a use count of 1 means no other holder; passes repeat
// until one erases nothing.
void Assets::ReleaseUnused() {
    // Releasing one asset can leave those that it held unused.
    while (std::erase_if(Loaded(), [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

Asset<void> Assets::Find(const std::type_info& type, const std::string& path) {
    const auto found = Loaded().find({path, type});
    return found == Loaded().end() ? nullptr : found->second;
}

void Assets::Keep(const std::type_info& type, const std::string& path, Asset<void> asset) {
    Loaded()[{path, type}] = std::move(asset);
}

}  // namespace engine
