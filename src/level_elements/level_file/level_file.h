#pragma once

#include <memory>

#include "framework/prelude.h"
#include "level_elements/level_file/level_world.h"

namespace level_elements {

// Lets templates be level files, named *.level.json. docs/levels.md describes them.
void RegisterLevelFormat();

// Authors the level on a stage of its own, dressed for its world, and gives the resting tree. Throws an
// AssetError that names the file and the element.
std::unique_ptr<Object> BuildLevel(const Json& file, const LevelWorld& world = {});

}  // namespace level_elements
