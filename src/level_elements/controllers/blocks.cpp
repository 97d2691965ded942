/*
 * Fits walls, decorations and ramps to the size of their box, and recomputes texture coordinates
 * so that patterns follow the size instead of stretching with it. The wall and the ramp scale
 * their own object, while the decoration scales its child `cub`. PresetsRamp sits on the box that
 * controls a ramp and converts between its scale and its slope.
 */
#include "level_elements/controllers/blocks.h"

#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {

void ControllerWall::Describe(Fields<ControllerWall>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Add("height", &ControllerWall::height);
    fields.Add("width", &ControllerWall::width);
    fields.Add("depth", &ControllerWall::depth);
    fields.Add("cube", &ControllerWall::cube);
}

void ControllerWall::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    height = boxSize.y;
    depth = boxSize.z;
    object.SetLocalScale(boxSize);
}

void ControllerWall::SetupUVs() {
    constexpr float kRepeatsPerMetre = 2.5f;
    MapVertices(*cube, [&](const MeshVertex& vertex) -> Vec2 {
        // Only the signs of the position count, so the mesh must be centred on its origin. A side
        // 2 m long gets coordinates 0.5 - 2.5 and 0.5 + 2.5, which span 5 repeats.
        const Vec3 side{Sign(vertex.position.x), Sign(vertex.position.y), Sign(vertex.position.z)};
        const Vec3 at = 0.5f + side * BoxSize() * (kRepeatsPerMetre / 2);
        // Taking absolute values lets opposite faces share a case. A normal along no axis keeps
        // its coordinates.
        const Vec3 axis = glm::abs(Normalized(vertex.normal));
        if (NearlyEqual(axis, kRight)) return {at.z, at.y};
        if (NearlyEqual(axis, kForward)) return {at.x, at.y};
        if (NearlyEqual(axis, kUp)) return {at.x, at.z};
        return vertex.uv;
    });
}

void ControllerDecoration::Describe(Fields<ControllerDecoration>& fields) {
    fields.Inherit<SizedController>();
    fields.Add("cub", &ControllerDecoration::cub);
}

void ControllerDecoration::Setup() {
    SetNames();
    // The size goes to `cub` below, so a scale left on the object would count twice.
    if (IsRemoteControlActive()) object.SetLocalScale(Vec3{1});
    // The block's mesh is a quarter of a unit high and stands on its origin.
    cub->SetLocalPosition({0, -height / 2, 0});
    // For a height of 2 the scale is 8, and 8 times a quarter is 2. Lowered by 1, the block
    // reaches from -1 to 1 about the object's origin.
    cub->SetLocalScale({width, 4 * height, length});
}

void ControllerDecoration::SetupUVs() {
    const Vec3 reach = BoxSize() / 8.f;
    const UvPattern up{"-+-+", reach.y};
    // The first run is mapped by width and length. The other four share `up`, which goes by the
    // height, paired with x for two of them and z for the rest.
    MapRuns(cub, {{4, {"+--+", reach.x}, {"+-+-", reach.z}},
                  {8, {"+--+", reach.x}, up},
                  {12, {"-++-", reach.x}, up},
                  {16, {"+--+", reach.z}, up},
                  {20, {"-++-", reach.z}, up}});
}

void ControllerRamp::Describe(Fields<ControllerRamp>& fields) {
    fields.Inherit<SizedController>();
    fields.Add("ramp", &ControllerRamp::ramp);
    fields.Add("rampType", &ControllerRamp::rampType);
}

void ControllerRamp::TakeSize(Vec3 boxSize) {
    SizedController::TakeSize(boxSize);
    object.SetLocalScale(boxSize);
}

void ControllerRamp::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsRamp>();
}

void ControllerRamp::SetupUVs() {
    // The running surface repeats every 3 m across.
    MapVertices(*ramp, [&](const MeshVertex& vertex) -> Vec2 {
        // Faces along an axis keep their coordinates, so only the slope is remapped. A width of 6
        // gives -0.5 and 1.5 across it, which is two repeats.
        if (isAxisAligned(vertex.normal)) return vertex.uv;
        return {0.5f + Sign(vertex.position.x) * width / 6, vertex.uv.y};
    });
}

// Derives the angle anew each frame from height over length, so it follows any change of scale:
// equal height and length read 45 degrees.
void PresetsRamp::LateUpdate() {
    const Vec3 size = object.LocalScale();
    angle = Degrees(std::atan(size.y / size.z));
}

// Keeps the height and changes the length: a height of 1 at 30 degrees needs a length of about
// 1.73. The angle must lie between 0 and 90, as the length grows without bound towards 0.
void PresetsRamp::SeteazaUnghiPastrezaInaltimea(float unghi) {
    const Vec3 size = object.LocalScale();
    object.SetLocalScale({size.x, size.y, size.y / std::tan(Radians(unghi))});
}

// Keeps the length and changes the height: a length of 2 at 45 degrees gives a height of 2. An
// angle of 0 flattens the ramp.
void PresetsRamp::SeteazaUnghiPastreazaLungimea(float unghi) {
    const Vec3 size = object.LocalScale();
    object.SetLocalScale({size.x, size.z * std::tan(Radians(unghi)), size.z});
}

}  // namespace level_elements
