#pragma once

#include "engine/render/shapes/mesh_builder.h"
#include "engine/render/shapes/outline.h"

// Surfaces that an outline leaves as it moves.
namespace engine::shapes {

// A stretch of the way that an outline is swept along. It bends one way at most.
struct Stretch {
    float length = 1;
    float turn = 0;  // degrees to the right
    float rise = 0;  // degrees upwards
    int segments = 1;
};

// The closed outline filled in the xy plane, facing back. The texture lies on it once per unit.
MeshBuilder Polygon(const Outline& outline);

// Turns the profile, x the radius, about the y axis, from right towards forward. u runs round, v along the
// profile. Less than a full turn of a closed profile can be capped.
MeshBuilder Lathe(const Outline& profile, int segments, float angle = 360, bool hasCaps = true);

// Gives the closed outline a depth along z, half to each side.
MeshBuilder Extrusion(const Outline& outline, float depth, float bevel = 0, int bevelSegments = 1);

// Carries the profile from the xy plane forward along the path. u runs along the profile, v along the path.
// A closed profile can be capped.
MeshBuilder Sweep(const Outline& profile, const std::vector<Stretch>& path, bool hasCaps = true);

}  // namespace engine::shapes
