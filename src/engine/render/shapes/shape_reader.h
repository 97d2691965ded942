#pragma once

#include "engine/render/shapes/mesh_builder.h"
#include "engine/render/shapes/part_keys.h"

namespace engine {

// Runs the generator that the text `name` names, with its parameters from `keys`.
MeshBuilder ReadShape(const Json& name, PartKeys& keys);

}  // namespace engine
