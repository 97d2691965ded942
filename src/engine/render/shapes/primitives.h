#pragma once

#include "engine/render/shapes/mesh_builder.h"

// The simple shapes, centred on the origin. The round ones stand on the y axis, with u running round it.
namespace engine::shapes {

// Four vertices for each of bottom, top, front (+z), back, left and right. Each face shows the whole texture,
// its corners in the order (1, 1), (0, 0), (0, 1), (1, 0).
MeshBuilder Box(Vec3 size);
// `segments` divide each half of a rounded edge.
MeshBuilder RoundedBox(Vec3 size, float radius, int segments);
// A ramp that rises towards +z.
MeshBuilder Wedge(Vec3 size);

// v runs from the bottom pole to the top one.
MeshBuilder Sphere(float radius, int segments);
// `height` includes the round ends.
MeshBuilder Capsule(float radius, float height, int segments);
// The wall's vertices come first, with v from 0 at the bottom to 1 at the top. A cap shows the whole texture.
MeshBuilder Cylinder(float bottomRadius, float topRadius, float height, int segments, bool hasCaps = true);
MeshBuilder Torus(float radius, float tubeRadius, int segments, int tubeSegments, float angle = 360);

// These two lie in the xy plane and face back, towards a camera that looks forward.
MeshBuilder Quad(Vec2 size);
MeshBuilder Disc(float radius, int segments);

}  // namespace engine::shapes
