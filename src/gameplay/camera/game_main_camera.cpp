/*
 * Turns game events into two animations, the camera's pitch and the strength of its colour effect.
 * The tilt set in Start lasts until the game starts, and a loss fades the effect in for a revive
 * to fade out.
 */
#include "gameplay/camera/game_main_camera.h"

#include "engine/tween/animate.h"
#include "framework/events/event_manager.h"
#include "gameplay/camera/effects.h"

namespace gameplay {
namespace {

constexpr float kMenuTilt = 10;
constexpr float kTiltTime = 0.5f;

}  // namespace

void GameMainCamera::Start() {
    cameraEffect = object.Get<Effects>();
    Rotate(kMenuTilt);
    EventManager& bus = EventManager::Instance();
    bus.AddListener(EventDelegate{this, &GameMainCamera::OnGameStart}, OnObjectDestroy);
    bus.AddListener(EventDelegate{this, &GameMainCamera::OnGameLose}, OnObjectDestroy);
    bus.AddListener(EventDelegate{this, &GameMainCamera::OnGameRevive}, OnObjectDestroy);
}

void GameMainCamera::Rotate(float angle) {
    // Yaw and roll are read back so that the tween changes the pitch alone.
    const Vec3 angles = object.LocalEulerAngles();
    Animate(this).LocalRotate(object, {angle, angles.y, angles.z}, kTiltTime);
}

void GameMainCamera::OnGameLose(const GameEvents::OnGameLose&) {
    cameraEffect->effectType = Effects::Fx::greyscale;
    FadeEffect(1, 0.5f);
}

void GameMainCamera::OnGameRevive(const GameEvents::OnGameRevive&) {
    // Starts the fade from full strength, even if the loss's own fade was cut short.
    cameraEffect->styleStrength = 1;
    FadeEffect(0, 1);
}

void GameMainCamera::FadeEffect(float strength, float duration) {
    // Two fades at once would both write styleStrength, so the earlier one goes first.
    Tweens::Kill(Id());
    Animate(this).Field(*cameraEffect, &Effects::styleStrength, strength, duration).SetId(Id());
}

}  // namespace gameplay
