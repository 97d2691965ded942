/*
 * Handles the floor buttons that LevelEnd checks, and the flaps that tilt with an activation. A
 * button accepts the ball only after its level is ready; a press marks it at once, sinks the cap
 * and then raises LevelFinishActivatorOnEvent, which makes LevelEnd look at its buttons again. A
 * world reset undoes the press using the pose recorded at readiness. The flap is driven
 * separately, by TurnTo() setting a target that Update() turns towards.
 */
#include "gameplay/level/level_finish_activator.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "framework/events/global_event_manager.h"
#include "framework/utils/utils.h"
#include "gameplay/level/level_controller.h"

namespace gameplay {
namespace {

constexpr float kPressTime = 0.2f;
constexpr float kFlapTilt = 15;

}  // namespace

void LevelFinishActivator::Describe(Fields<LevelFinishActivator>& fields) {
    fields.Add("interactionLayer", &LevelFinishActivator::interactionLayer);
    fields.Add("buttonBody", &LevelFinishActivator::buttonBody);
    fields.Add("materialActivated", &LevelFinishActivator::materialActivated);
    fields.Add("materialDeactivated", &LevelFinishActivator::materialDeactivated);
    fields.Add("isActivated", &LevelFinishActivator::isActivated);
    fields.Add("activatedScale", &LevelFinishActivator::activatedScale);
}

void LevelFinishActivator::Awake() {
    // SetPressed() uses this on every press and reset, so it is fetched before the listeners are
    // added.
    collider = object.Get<Collider>();
    LevelController::WhenReady(*this, [this] { OnLevelReady(); });
    LevelController::LevelFinishedBeforeEvent.Add(this, [this](Ref<Object> root) {
        if (root == object.Root()) ActivateInstant();
    });
    GlobalEventManager::WorldResetEvent.Add(this, &LevelFinishActivator::OnWorldReset);
}

void LevelFinishActivator::OnLevelReady() {
    Activate();
    // Whatever pose the cap has now is the one each later reset restores, so it must still be
    // unpressed here.
    initialMovingPartScale = buttonBody->LocalScale();
    initialMovingPartPosition = buttonBody->LocalPosition();
}

void LevelFinishActivator::OnWorldReset() {
    SetDeactivated();
    DeactivateInstant();
}

void LevelFinishActivator::OnTriggerEnter(Collider& other) {
    if (!isActive || isActivated || !Utils::IsInLayerMask(other.object, interactionLayer)) return;
    // Set before the movement starts, so a second contact during the press is turned away.
    SetActivated();
    press = Animate(this).LocalMove(buttonBody, Horizontal(buttonBody->LocalPosition()), kPressTime);
    // The new look and the event wait for the cap to arrive, 0.2 seconds after the contact,
    // although IsActivated() is already true.
    press.SetEase(Ease::Linear).OnComplete([this] {
        SetCapMaterial(materialActivated);
        LevelFinishActivatorOn(object.Root());
    });

    const Ref<AudioSource> source = object.GetOrAdd<AudioSource>();
    source->spatialBlend = 1;
    source->spread = 360;
    Audio::PlaySoundGameButton(source);
}

// Changes the cap's scale and look but not its position, and raises no event; a caller that needs
// the gate refreshed must do it.
void LevelFinishActivator::ActivateInstant() {
    SetActivated();
    buttonBody->SetLocalScale(activatedScale);
    SetCapMaterial(materialActivated);
}

void LevelFinishActivator::DeactivateInstant() {
    // Stopped first, or a press still under way could move the cap again after its pose is
    // restored.
    press.Kill();
    // The scale is still zero until the level has been ready once; a reset before that must not
    // shrink the cap to nothing.
    if (initialMovingPartScale != Vec3{}) {
        buttonBody->SetLocalScale(initialMovingPartScale);
        buttonBody->SetLocalPosition(initialMovingPartPosition);
    }
    SetCapMaterial(materialDeactivated);
}

void LevelFinishActivator::SetPressed(bool pressed) {
    isActivated = pressed;
    // A pressed button has its collider off and gets no more contacts until a reset turns it on.
    collider->SetEnabled(!pressed);
}

void LevelFinishActivator::SetCapMaterial(const Asset<Material>& material) {
    buttonBody->Get<MeshRenderer>()->SetFirstMaterial(material);
}

void LevelFinishActivatorPart::Describe(Fields<LevelFinishActivatorPart>& fields) {
    fields.Add("materialActivated", &LevelFinishActivatorPart::materialActivated);
    fields.Add("materialDeactivated", &LevelFinishActivatorPart::materialDeactivated);
    fields.Add("speed", &LevelFinishActivatorPart::speed);
}

void LevelFinishActivatorPart::Start() {
    renderer = object.Get<MeshRenderer>();
}

void LevelFinishActivatorPart::TurnTo(bool active) {
    // The resting rotation is recorded on the first call only. Both targets are built from it, so
    // repeated or interrupted turns do not add up.
    if (std::exchange(init, false)) initRotation = object.Rotation();
    activated = active;
    dormant = false;
}

void LevelFinishActivatorPart::Update() {
    if (init || dormant) return;
    const Quat target = initRotation * Euler(activated ? kFlapTilt : 0, 0, 0);
    const float angleLeft = Angle(object.Rotation(), target);
    const float turn = speed * Time::Delta();
    // Moves by a fixed angle rather than a fixed share: at 180 degrees a second, a 0.02 second
    // frame turns 3.6 degrees, which is 0.24 of a remaining 15. When no angle is left the test
    // fails, so the division never sees zero.
    if (turn < angleLeft) return object.SetRotation(Slerp(object.Rotation(), target, turn / angleLeft));
    object.SetRotation(target);
    renderer->SetFirstMaterial(activated ? materialActivated : materialDeactivated);
    dormant = true;
}

}  // namespace gameplay
