/*
 * Draws random starting points and directions for particles. Draw picks them for the unturned
 * shape, whose axis points up, and then turns both by the shape's rotation.
 */
#include "engine/render/particles/emitter.h"

namespace engine {
namespace {

// Evenly spread over the directions within `angle` of straight up.
Vec3 DirectionInCone(float angle, RandomStream& random) {
    // Equal spans of the cosine cover equal areas of a sphere, so the cosine is drawn evenly and
    // not the angle, which would crowd the pole. An angle of 180 gives -1 to 1, the whole sphere;
    // 0 gives straight up.
    const float tilt = Degrees(std::acos(random.Range(std::cos(Radians(angle)), 1)));
    return Euler(tilt, random.Range(0, 360), 0) * kUp;
}

Ray DrawUnturned(const EmitterShape& shape, RandomStream& random) {
    switch (shape.kind) {
        case EmitterShape::Kind::Sphere: {
            const Vec3 direction = DirectionInCone(180, random);
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
            // value of 0.125 lands at half the radius.
            return {direction * shape.radius * std::cbrt(random.Value()), direction};
        }
        case EmitterShape::Kind::Ring: {
            const float heading = random.Range(0, 360);
            // The same heading turns the place and the tilt, which is what makes the direction
            // lean outwards.
            return {Euler(0, heading, 0) * kForward * shape.radius, Euler(shape.spread, heading, 0) * kUp};
        }
        case EmitterShape::Kind::Box: {
            const Vec3 share{random.Value(), random.Value(), random.Value()};
            return {(share - 0.5f) * shape.size, DirectionInCone(shape.spread, random)};
        }
        case EmitterShape::Kind::Disc: break;
    }
    // Reached only by a disc, which lies flat in the xz plane.
    const Vec2 point = random.InsideUnitCircle() * shape.radius;
    return {{point.x, 0, point.y}, DirectionInCone(shape.spread, random)};
}

}  // namespace

FloatRange FloatRange::Read(const Json& json) {
    const auto limits = ReadAs<Vec2>(json);
    return {limits.x, limits.y};
}

void EmitterShape::Describe(Fields<EmitterShape>& fields) {
    fields.Add("kind", &EmitterShape::kind);
    fields.Add("radius", &EmitterShape::radius);
    fields.Add("size", &EmitterShape::size);
    fields.Add("spread", &EmitterShape::spread);
    fields.Add("rotation", &EmitterShape::rotation);
}

Ray EmitterShape::Draw(RandomStream& random) const {
    const Ray start = DrawUnturned(*this, random);
    return {rotation * start.origin, rotation * start.direction};
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time);
    fields.Add("count", &ParticleBurst::count);
}

}  // namespace engine
