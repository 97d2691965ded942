#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/prelude.h"

namespace level_elements {

// The world that a level belongs to, as worlds.json says: what its levels wear in place of the usual.
struct LevelWorld {
    std::string name;
    // Its levels: those of a folder, by number.
    std::string folder;
    int first = 0, last = -1;
    // The usual material, and the world's own in its place.
    std::vector<std::pair<std::string, std::string>> materials;
    std::string scenery = "scenery/backdrop";

    // Every world of the table, in its order. Throws an AssetError that names the place of a mistake.
    static std::vector<LevelWorld> All();
    // The world of a level file such as "levels/casual/09.level.json"; the usual look for one of no world.
    static LevelWorld Of(std::string_view levelFile);
    // Whether the world holds that level of that folder.
    bool Holds(std::string_view folder, int number) const;

    // Puts the world's own materials in place of the usual ones, on every renderer of the tree.
    void Dress(Object& level) const;
};

}  // namespace level_elements
