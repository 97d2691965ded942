#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/scene/field_types.h"

namespace engine {

// The limits of a value that is drawn by chance. Written as [low, high], or as one number.
struct FloatRange {
    static FloatRange Read(const Json& json);

    float Draw(RandomStream& random) const { return random.Range(low, high); }
    void operator*=(float factor) { *this = {low * factor, high * factor}; }

    float low = 0;
    float high = 0;
};

// Where particles start and which way they leave.
struct EmitterShape {
    // From a sphere they fly outwards. From the others they fly up, within `spread`; a ring tilts them all
    // outwards by just that angle.
    enum class Kind { Sphere, Disc, Ring, Box };

    static void Describe(Fields<EmitterShape>& fields);

    Ray Draw(RandomStream& random) const;

    Kind kind = Kind::Disc;
    float radius = 0;
    Vec3 size{1};  // of a box
    float spread = 0;
    Quat rotation;
};

// Particles that leave together, `time` seconds into each cycle.
struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    float time = 0;
    int count = 0;
};

}  // namespace engine
