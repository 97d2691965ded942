#pragma once

#include <array>

#include "framework/prelude.h"

namespace level_elements {

// A slab tilted inside a box, from the bottom of the near end to the top of the far one. Two prisms at
// either end fill the wedges, so that it meets level slabs of the same thickness flush.
struct SlopeGeometry {
    // `box` is the width, the height and the length.
    SlopeGeometry(Vec3 box, float thickness);

    // The inverses of `angle`: the box's length for a height, and its height for a length.
    static float LengthFor(float angle, float height, float thickness);
    static float HeightFor(float angle, float length, float thickness);

    float angle;
    float slabLength;
    float prismLength;
    // From the box's centre, near end first.
    std::array<Vec3, 4> prismPositions;
};

// The sizes and the five pieces of anything sloped.
struct SlopePieces {
    // The edge of the slab's and the prisms' meshes.
    static constexpr float unit = 0.25f;

    static void Describe(Fields<SlopePieces>& fields);

    float length = 10, height = 6, width = 1;
    // The slab, and the prisms from the near end to the far one. Any may be missing.
    Ref<Object> cub, prisma1, prisma2, prisma3, prisma4;
    // The angle that the panel shows; the geometry doesn't read it.
    float unghiRampa = 0;

    Vec3 Size() const { return {width, height, length}; }
    void SetSize(Vec3 size);
    std::array<Ref<Object>, 4> Prisms() const { return {prisma1, prisma2, prisma3, prisma4}; }

    void Construct(float thickness) const;
    // The running surface repeats every 4 m. A `direction` of -1 mirrors the slab's along its length.
    void MapTextures(float direction = 1) const;
};

}  // namespace level_elements
