/*
 * Builds propellers and rollers from their box's size and their panel's values. Setup places the
 * pieces along z, and SetupUVs fits the textures to the sizes. SetParenting hangs what turns under
 * the hub or the roller, to which HandOver adds the rotating behaviour. Copying from another box
 * goes through the panels, which push their values into the controllers.
 */
#include "level_elements/controllers/rotors.h"

#include "engine/render/mesh_renderer.h"
#include "level_elements/behaviours/rotating.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {
namespace {

constexpr int kMostBlades = 36;
constexpr float kThinnestPart = 0.05f;

// Along the side of a cylinder, which is its mesh's first part, a unit of v is one diameter.
void MapCylinderSide(Object& piece, float length, float diameter) {
    Mesh& mesh = piece.Get<MeshRenderer>()->OwnMesh();
    std::vector<Vec2> uvs = mesh.Uvs();
    // Centred on 0.5, the texture grows evenly both ways: length 10 and diameter 1 give a reach of
    // 5, so v runs from -4.5 at the upper end to 5.5 at the lower.
    const float reach = length / (2 * diameter);
    for (const std::uint32_t vertex : mesh.Part(0))
        uvs[vertex].y = 0.5f + (mesh.Positions()[vertex].y > 0 ? -reach : reach);
    mesh.SetUvs(std::move(uvs));
}

// The sides get half a texture unit per unit of size, with v at 0 on the outer end: a face 1 wide
// and 3 long spans 0.5 by 1.5. The tip takes a small patch near (0.33, 0.9), and vertices with
// another slant along y keep their uv.
Vec2 BladeUv(const MeshVertex& vertex, Vec3 size) {
    const auto& [position, normal, uv] = vertex;
    if (normal.y > 0.5f) return Vec2{0.33f, 0.9f} + 0.08f * Vec2{position};
    if (normal.y != 0) return uv;
    const float v = position.y > 0 ? 0 : Sign(position.y) * size.y / 2;
    if (normal.z != 0) return {(normal.z > 0) == (position.x > 0) ? size.x / 2 : 0, v};
    return {(normal.x > 0) != (position.z > 0) ? size.z / 2 : 0, v};
}

}  // namespace

void RotorValues::HandTo(RotatingObstacle& obstacle) const {
    static_cast<Turning&>(obstacle) = {maxAngle, yoyoLoop, rotationSpeed, startDelay};
}

RotorController::RotorController() {
    length = 10;
    width = height = 3;
}

void RotorController::ResizeBox(RemoteControl& box) {
    needsRefresh = false;  // it rebuilds in every frame anyway
    SizedController::ResizeBox(box);
    // Refresh writes scale back to a box with manualScale, so y must follow the height that the
    // object has now.
    if (box.manualScale) box.scale.y = box.object.LocalScale().y;
}

void ControllerPropeller::Describe(Fields<ControllerPropeller>& fields) {
    fields.Inherit<SizedController>();
    DescribeValues(fields);
    fields.Add("propellerHub", &ControllerPropeller::propellerHub);
    fields.Add("propellerHubRenderer", &ControllerPropeller::propellerHubRenderer);
    fields.Add("propellerBlades", &ControllerPropeller::propellerBlades);
}

void ControllerPropeller::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsPropeller>();
}

// Each limit rests on the one before: the hub fits the height, and a blade fits the hub. A height
// of 0.3, a hub of 2 and a blade of 1 all become 0.5. This keeps the square root in Setup from
// going negative.
void ControllerPropeller::ClampSizes() {
    RaiseTo(0.1f, length);
    RaiseTo(0.5f, width, height);
    bladesCount = std::clamp(bladesCount, 1, kMostBlades);
    hubSize = Clamp(hubSize, kThinnestPart, height);
    bladeWidth = Clamp(bladeWidth, kThinnestPart, hubSize);
}

void ControllerPropeller::Setup() {
    propellerHub->SetLocalPosition({});
    propellerHub->SetLocalScale({hubSize, length, hubSize});
    propellerHubRenderer->SetLocalScale({hubSize, length + 0.02f, hubSize});
    if (std::exchange(refreshBlades, false) || bladesCount != std::ssize(propellerBlades)) CopyFirstBlade();

    // The corners of a blade's tip just touch the box's circle.
    const float reach = std::sqrt(height * height - bladeWidth * bladeWidth) / 2;
    // At height 3 and blade width 1 the reach is 1.41. Each blade runs outwards from the axle, and
    // four blades with a startAngle of 10 stand at 10, 100, 190 and 280 degrees.
    for (int i = 0; i < bladesCount; ++i) {
        const Quat turn = Euler(0, 0, startAngle + 360.f * i / bladesCount);
        propellerBlades[i]->SetLocalPose(turn * kUp * (reach / 2), turn, {bladeWidth, reach, length});
    }
}

// Needs a first blade in the list, as at() throws without one. The list is cut to that blade while
// the old copies are destroyed, and the new copies share its parent, so Setup's local poses suit
// them all.
void ControllerPropeller::CopyFirstBlade() {
    const Ref<Object> first = propellerBlades.at(0);
    for (const Ref<Object>& blade : std::exchange(propellerBlades, {first})) {
        if (blade && blade != first) blade->DestroyNow();
    }
    for (int i = 1; i < bladesCount; ++i) {
        propellerBlades.push_back(Instantiate(*first, first->Parent()));
        propellerBlades.back()->SetName(fmt::format("blade {}", i));
    }
}

void ControllerPropeller::SetupUVs() {
    Object& first = *propellerBlades.front();
    MapVertices(first, [&](const MeshVertex& vertex) { return BladeUv(vertex, first.LocalScale()); });
    // Fetched after the mapping, so that the other blades, being of the same size, share the new
    // coordinates.
    const Asset<Mesh> mesh = first.Get<MeshRenderer>()->SharedMesh();
    for (const Ref<Object>& blade : propellerBlades) blade->Get<MeshRenderer>()->SetMesh(mesh);
    MapCylinderSide(*propellerHubRenderer, length, hubSize);
}

void ControllerPropeller::SetNames() {
    propellerHub->SetName("Propeller Hub");
    propellerHubRenderer->SetName("Propeller Hub Renderer");
    for (size_t i = 0; i < propellerBlades.size(); ++i)
        propellerBlades[i]->SetName(fmt::format("Propeller Blade {}", i));
}

void ControllerPropeller::SetParenting() {
    Release(*propellerHub);
    propellerHubRenderer->SetParent(propellerHub);
    for (const Ref<Object>& blade : propellerBlades) blade->SetParent(propellerHub);
}

void ControllerPropeller::HandOver() {
    HandTo(*propellerHub->Add<Propeller>());
}

// Writes to the panel, whose values would otherwise replace the copied ones. The reference to
// PropellerValues limits the assignment to those values, so the panel keeps its own controller.
void ControllerPropeller::CopyFromRemoteControl(RemoteControl& source) {
    RotorController::CopyFromRemoteControl(source);
    PropellerValues& own = PanelOf<PresetsPropeller>(*remoteControl);
    const float ownStartAngle = own.startAngle;
    own = PanelOf<PresetsPropeller>(source).Values();
    own.startAngle = ownStartAngle;
}

void ControllerRoller::Describe(Fields<ControllerRoller>& fields) {
    fields.Inherit<SizedController>();
    DescribeValues(fields);
    fields.Add("unit", &ControllerRoller::unit);
    fields.Add("roller", &ControllerRoller::roller);
    fields.Add("centerFront", &ControllerRoller::centerFront);
    fields.Add("centerBack", &ControllerRoller::centerBack);
    fields.Add("nutFront", &ControllerRoller::nutFront);
    fields.Add("nutBack", &ControllerRoller::nutBack);
    fields.Add("nutOffset", &ControllerRoller::nutOffset);
    fields.Add("nutLength", &ControllerRoller::nutLength);
}

void ControllerRoller::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsRoller>();
}

void ControllerRoller::TakeSize(Vec3 boxSize) {
    SizedController::TakeSize(boxSize);
    if (!isElliptical) height = width;
}

void ControllerRoller::Setup() {
    roller->SetLocalPosition({});
    roller->SetLocalScale(Vec3{width, RollerLength(), height} / unit);
    // With length 10, nutLength 0.1 and nutOffset 0, including nuts shortens the roller to 9.8 and
    // puts nuts and caps 4.9 from the middle. Without them the caps sit at 5.
    const Vec3 toNut = kForward * (length / 2 - (includeNuts ? nutLength : nutOffset));
    const Vec3 toCap = includeNuts ? toNut : kForward * (length / 2);
    nutFront->SetLocalPosition(-toNut);
    nutBack->SetLocalPosition(toNut);
    centerFront->SetLocalPosition(-toCap);
    centerBack->SetLocalPosition(toCap);
}

void ControllerRoller::SetupUVs() {
    // An ellipse is mapped by its mean diameter, which is 2 for 3 by 1.
    MapCylinderSide(*roller, RollerLength(), (width + height) / 2);
}

void ControllerRoller::SetNames() {
    roller->SetName("Roller");
    centerFront->SetName("Roller Center Front");
    centerBack->SetName("Roller Center Back");
    nutFront->SetName("Roller Nut Front");
    nutBack->SetName("Roller Nut Back");
}

void ControllerRoller::SetParenting() {
    RotorController::SetParenting();
    centerFront->SetParent(roller);
    centerBack->SetParent(roller);
}

void ControllerRoller::HandOver() {
    HandTo(*roller->Add<Roller>());
}

void ControllerRoller::CopyFromRemoteControl(RemoteControl& source) {
    RotorController::CopyFromRemoteControl(source);
    PanelOf<PresetsRoller>(*remoteControl).Values() = PanelOf<PresetsRoller>(source).Values();
}

void PresetsRoller::SetValues() {
    const float oldDelay = controller->startDelay;
    controller->Values() = Values();
    // With the yoyo off, a controller with a delay of 2 keeps it though the panel says 5. The
    // panel holds its 5 and pushes it once the yoyo is on.
    if (!yoyoLoop) controller->startDelay = oldDelay;
}

}  // namespace level_elements
