/*
 * Fades a slab after the ball touches it, then switches off its collider and renderer. A touch
 * records the start time, and the physics steps lower the saturation until fadeTime has passed. A
 * reset of the ball or of the world stops a fade and restores both solidity and colour. The fade
 * works on colours captured in Start, so Start has to run before it.
 */
#include "level_elements/behaviours/platform_temporary.h"

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio.h"
#include "framework/events/global_event_manager.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"

namespace level_elements {
namespace {

constexpr float kLastSaturation = 0.25f;

}  // namespace

void PlatformTemporary::Describe(Fields<PlatformTemporary>& fields) {
    fields.Add("fadeTime", &PlatformTemporary::fadeTime);
    fields.Add("soundVanish", &PlatformTemporary::soundVanish);
}

void PlatformTemporary::Start() {
    theCollider = object.Get<BoxCollider>();
    theRenderer = object.Get<MeshRenderer>();
    gameplay::BallBehaviour::BallResetEvent.Add(this, &PlatformTemporary::Reset);
    GlobalEventManager::WorldResetEvent.Add(this, &PlatformTemporary::Reset);
    // One colour is kept for each material slot, in slot order, since SetSaturation uses the same
    // index for both. An empty slot throws with the renderer's label.
    for (const Asset<Material>& material : theRenderer->Materials()) {
        if (!material) throw MissingReference{theRenderer->Label() + " has an empty material slot"};
        originalColors.push_back(material->GetColor());
    }
}

void PlatformTemporary::OnCollisionEnter(const Collision& collision) {
    const Ref<gameplay::BallBehaviour> ball = gameplay::BallBehaviour::GetInstance();
    // Addresses are compared, so just the ball's own object starts the fade, not other bodies that
    // land on the slab.
    if (ball && &collision.object == &ball->object) Activate();
}

void PlatformTemporary::Activate() {
    if (running) return;
    running = true;
    // A touch can come before the clock's first tick, and then the fade counts from 0.
    startTime = myTime.IsStarted() ? myTime.Now() : 0;
}

void PlatformTemporary::FixedUpdate() {
    // Ticks even when no fade is running, so that Activate finds a current time.
    myTime.Tick();
    if (!running || gameplay::Game::IsLevelLoading()) return;
    // Saturation falls evenly from 1 to 0.25: with a fadeTime of 2, one second in gives 0.625.
    if (!myTime.HasPassed(startTime, fadeTime))
        return SetSaturation(Lerp(1, kLastSaturation, myTime.Since(startTime) / fadeTime));

    running = false;
    Disappear();
    if (soundVanish) Audio::PlayShotSound(soundVanish, 1, object.Get<AudioSource>());
}

void PlatformTemporary::Disappear() {
    SetSolid(false);
}

void PlatformTemporary::Reset() {
    running = false;
    SetSolid(true);
    SetSaturation(1);
}

std::optional<float> PlatformTemporary::TimeLeft() const {
    // Tested before running, which is false both for a slab that has vanished and for one still
    // waiting. The pointer is checked because it is empty until Start.
    if (theCollider && !theCollider->IsEnabled()) return 0.f;
    if (!running) return std::nullopt;
    // The elapsed time is held at 0 or more, so the answer never exceeds fadeTime.
    return fadeTime - std::max(myTime.Since(startTime), 0.f);
}

void PlatformTemporary::SetSolid(bool solid) {
    theCollider->SetEnabled(solid);
    theRenderer->SetEnabled(solid);
}

void PlatformTemporary::SetSaturation(float saturation) {
    for (int i = 0; i < std::ssize(originalColors); ++i) {
        Material& material = theRenderer->OwnMaterial(i);
        material.SetFloat("_Saturation", saturation);
        // Blends from the grey at 0 to the original colour at 1. At the fade's lowest saturation,
        // 0.25, a quarter of the original is left. Starting from the stored colour lets a reset
        // restore it exactly.
        material.SetColor(Material::kMainColor, Lerp(finalColor, originalColors[i], saturation));
    }
}

}  // namespace level_elements
