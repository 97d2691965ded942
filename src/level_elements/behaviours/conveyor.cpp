#include "level_elements/behaviours/conveyor.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "level_elements/behaviours/step_clocks.h"

namespace level_elements {
namespace {

constexpr int kBeltMaterial = 1;
constexpr float kTextureRepeatsPerUnit = 0.25f;

}  // namespace

void Conveyor::Describe(Fields<Conveyor>& fields) {
    fields.Add("speed", &Conveyor::speed);
}

void Conveyor::Awake() {
    LevelElement::Awake();
    rigidbody = object.Get<RigidBody>();
    renderer = object.Get<Renderer>();
}

void Conveyor::Initialize() {
    rigidbody->SetKinematic(true);
    textureOffset = renderer->Materials().at(kBeltMaterial)->GetTextureOffset();
    initialPosition = object.Position();
}

void Conveyor::FixedUpdate() {
    if (IsStepPaused() || !isActive) return;
    if (std::exchange(init, false)) Initialize();

    // Put back unnoticed and moved home again, the belt has a velocity and yet goes nowhere.
    const float travel = speed * Time::FixedDelta();
    rigidbody->SetPosition(initialPosition - object.Forward() * travel);
    rigidbody->MovePosition(initialPosition);

    // The mesh of a belt that runs backwards has its texture mirrored.
    textureOffset = {0, Repeat(textureOffset.y - kTextureRepeatsPerUnit * std::abs(travel), 1)};
    renderer->OwnMaterial(kBeltMaterial).SetTextureOffset(Material::kMainTexture, textureOffset);
}

}  // namespace level_elements
