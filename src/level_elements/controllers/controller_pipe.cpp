#include "level_elements/controllers/controller_pipe.h"

#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {
namespace {

constexpr float kNarrowestJointed = 0.01f;
constexpr float kDiametersPerTexture = 8;
// Anything less is rounding.
constexpr float kNothing = 1e-5f;

// How far a joint reaches along the outside of a bend of that angle.
float JointLength(float diameter, float bend) {
    return diameter * std::tan(Radians(bend / 2));
}

// Gives the wall's vertices, but not the ends', the v that `along` finds for their position.
template <class Rule>
void MapWall(Object& piece, Vec3 axis, Rule along) {
    MapVertices(piece, [&](const MeshVertex& vertex) {
        const bool isWall = Length(Cross(vertex.normal, axis)) > kNothing;
        return Vec2{vertex.uv.x, isWall ? along(vertex.position) : vertex.uv.y};
    });
}

void MapTube(Object& tube, float diameter) {
    const float repeats = tube.LocalScale().y / (kDiametersPerTexture * diameter);
    MapWall(tube, kUp, [&](Vec3 position) { return Sign(position.y) * repeats / 2; });
}

}  // namespace

void ControllerPipe::Describe(Fields<ControllerPipe>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Add("length", &ControllerPipe::length);
    fields.Add("width", &ControllerPipe::width);
    fields.Add("pipe", &ControllerPipe::pipe);
}

void ControllerPipe::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    length = boxSize.z;
    object.SetLocalScale(Vec3{1});
}

void ControllerPipe::Setup() {
    SetNames();
    if (pipe) pipe->SetLocalScale({width, length, width});
}

void ControllerPipe::SetupUVs() {
    if (pipe) MapTube(*pipe, width);
}

void ControllerPipe::SetNames() {
    if (pipe) pipe->SetName("PipeMiddle");
}

void ControllerJointedPipe::Setup() {
    SetNames();
    ControllerSlope::Setup();
}

void ControllerJointedPipe::SetupUVs() {
    SetupUVs_MainPipe();
    for (const Ref<Object>& joint : Prisms()) SetupUVs_Prism(joint);
}

void ControllerJointedPipe::SetupUVs_MainPipe() {
    if (cub) MapTube(*cub, width);
}

void ControllerJointedPipe::SetupUVs_Prism(Ref<Object> joint) {
    if (!joint) return;
    const float repeats = joint->LocalScale().z / (kDiametersPerTexture * width);
    MapWall(*joint, kForward, [&](Vec3 position) { return position.z * repeats; });
}

void ControllerJointedPipe::PlaceMiddle(Vec3 position, float angle, float pieceLength) const {
    if (!cub) return;
    cub->SetActive(pieceLength > kNothing);
    cub->SetLocalPose(position, Euler(0, -90, angle - 90), {width, pieceLength, width});
}

void ControllerJointedPipe::PlaceJoint(Ref<Object> joint, Vec3 position, Vec3 rotation,
                                       float pieceLength) const {
    if (!joint) return;
    joint->SetActive(pieceLength > kNothing);
    joint->SetLocalPose(position, Euler(rotation), {width, width, pieceLength});
}

void ControllerJointedPipe::PlaceUpperJoints(float angle) const {
    const Vec3 corner{0, height / 2, length / 2};
    const float reach = JointLength(width, angle);
    const Vec3 climb = Euler(-angle, 0, 0) * kForward;
    PlaceJoint(prisma3, corner - (kForward + climb) * reach, {-angle, 0, 90}, reach);
    PlaceJoint(prisma4, corner, {0, 180, 90}, reach);
}

void ControllerJointedPipe::NamePieces(const std::string& prefix) const {
    if (cub) cub->SetName(prefix + "Middle");
    NamePrisms(prefix + "Prism");
}

void ControllerPipeSlope::ClampSizes() {
    RaiseTo(kNarrowestJointed, width);
    RaiseTo(width, length);
    // The tube is as thick as it is wide, yet it may fall by less than that: the slope builds in any box a
    // diameter high or more, and making a lower box taller would lift its mouths off the pieces they join.
    RaiseTo(width, height);
}

void ControllerPipeSlope::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsPipeSlope>();
}

void ControllerPipeSlope::Build() {
    const SlopeGeometry slope{Size(), width};
    PlaceMiddle({}, slope.angle, slope.slabLength);
    PlaceJoint(prisma1, slope.prismPositions[0], {0, 0, -90}, slope.prismLength);
    PlaceJoint(prisma2, slope.prismPositions[1], {slope.angle, -180, -90}, slope.prismLength);
    PlaceUpperJoints(slope.angle);
}

BendGeometry::BendGeometry(Vec3 box) {
    // The middle tube's lower side runs between the inner corners of the two openings.
    const Vec2 span{box.z - box.x, box.y - box.x};
    middleLength = Length(span);
    // Where they coincide the four joints alone make an even elbow.
    angle = middleLength > kNothing ? Degrees(std::atan2(span.y, span.x)) : 45;
    middlePosition = (Vec3{0, -1, 1} + Euler(-angle, 0, 0) * kUp) * box.x / 2.f;
}

void ControllerPipeCorner::ClampSizes() {
    RaiseTo(kNarrowestJointed, width);
    RaiseTo(width, length, height);
}

void ControllerPipeCorner::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsPipeCorner>();
}

void ControllerPipeCorner::Build() {
    const BendGeometry bend{Size()};
    const Vec3 corner{0, -height / 2, -length / 2};
    const float reach = JointLength(width, 90 - bend.angle);
    const Vec3 climb = Euler(-bend.angle, 0, 0) * kForward;
    PlaceMiddle(bend.middlePosition, bend.angle, bend.middleLength);
    PlaceJoint(prisma1, corner, {-90, 90, 0}, reach);
    PlaceJoint(prisma2, corner + (kUp + climb) * reach, {bend.angle, 180, 90}, reach);
    PlaceUpperJoints(bend.angle);
}

float PresetsPipeCorner::LengthFor(float unghi, Vec3 box) const {
    return box.x + (box.y - box.x) / std::tan(Radians(unghi));
}

float PresetsPipeCorner::HeightFor(float unghi, Vec3 box) const {
    return box.x + (box.z - box.x) * std::tan(Radians(unghi));
}

}  // namespace level_elements
