/*
 * Decides whether the finish is open, shows that state and ends the game when the ball rolls in.
 * Events only raise updateActiveState; the next Update() works out isActive from the buttons and
 * the mode, then sets the trigger object, glow and materials to match. The trigger callbacks read
 * isActive and go through Finish() to FireLevelEndEnter(), which tells the rest of the game.
 */
#include "gameplay/level/level_end.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "framework/audio/audio.h"
#include "framework/events/event_manager.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"
#include "gameplay/game_events.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_finish_activator.h"
#include "gameplay/progress/game_mode_manager.h"

namespace gameplay {
namespace {

constexpr float kDiamondSpin = 50;  // degrees a second

// The state check also ends repeated finishes: once the game leaves Playing, a ball resting in the
// trigger no longer counts.
bool IsBallInPlay(const Collider& collider) {
    return Game::gameState == GameState::Playing && BallBehaviour::IsBall(collider);
}

}  // namespace

// Level listeners hear of the finish before the general OnGameFinish goes out. With no handler on
// LevelEndEnterEvent, neither is sent.
void LevelEnd::FireLevelEndEnter(Ref<Object> finish) {
    if (!LevelEndEnterEvent.HasHandlers()) return;
    LevelEndEnterEvent(finish);
    EventManager::Instance().TriggerEvent(GameEvents::OnGameFinish{});
}

void LevelEnd::Describe(Fields<LevelEnd>& fields) {
    fields.Add("triggerFinish", &LevelEnd::triggerFinish);
    fields.Add("activators", &LevelEnd::activators);
    fields.Add("isActive", &LevelEnd::isActive);
    fields.Add("particlesOneTime", &LevelEnd::particlesOneTime);
    fields.Add("particles", &LevelEnd::particles);
    fields.Add("partInner", &LevelEnd::partInner);
    fields.Add("partDiamond", &LevelEnd::partDiamond);
    fields.Add("materialActive", &LevelEnd::materialActive);
    fields.Add("materialInactive", &LevelEnd::materialInactive);
}

void LevelEnd::Awake() {
    // Ignores the root: an event from another level only causes the same state to be worked out
    // again. Waiting for Update() also merges several events in one frame into one refresh, made
    // after their handlers have run.
    const auto updateSoon = [this](Ref<Object>) { updateActiveState = true; };
    LevelController::WhenReady(*this, [this] { OnLevelReady(); });
    LevelController::LevelFinishResetEvent.Add(this, updateSoon);
    LevelFinishActivator::LevelFinishActivatorOnEvent.Add(this, updateSoon);
}

void LevelEnd::OnLevelReady() {
    // Appends to the buttons already listed in the level's data. The search starts at the parent,
    // so it covers the finish's siblings and what lies below them. A button listed twice does not
    // change the all_of result.
    std::ranges::copy(object.Parent()->GetAllInChildren<LevelFinishActivator>(),
                      std::back_inserter(activators));
    updateActiveState = true;
}

void LevelEnd::Update() {
    if (updateActiveState) UpdateActiveState();
    if (partDiamond) partDiamond->Rotate(kForward * kDiamondSpin * Time::Delta());
}

void LevelEnd::UpdateActiveState() {
    updateActiveState = false;
    // An empty list counts as all pressed, so a level without buttons has an open finish. With one
    // of two buttons pressed, it is open only in the casual mode.
    isActive = std::ranges::all_of(activators, &LevelFinishActivator::IsActivated) ||
               GameModeManager::Instance().CurrentMode == ModeTypes::Casual;
    SetActiveTrigger(isActive);

    if (const Ref<ParticleSystem> glow = particles ? particles->Get<ParticleSystem>() : nullptr) {
        if (isActive) {
            glow->Play();
        } else {
            glow->Stop();
            glow->Clear();
        }
    }
    const Asset<Material>& look = isActive ? materialActive : materialInactive;
    for (const Ref<Object>& part : {partInner, partDiamond}) {
        // Without a material for the new state, the part keeps its present look.
        if (part && look) part->Get<MeshRenderer>()->SetFirstMaterial(look);
    }
}

void LevelEnd::SetActiveTrigger(bool active) {
    if (triggerFinish) triggerFinish->SetActive(active);
}

void LevelEnd::ActivateAllActivators() {
    for (const Ref<LevelFinishActivator>& activator : activators) activator->ActivateInstant();
    // ActivateInstant() raises no event, so the gate has to be refreshed here.
    UpdateActiveState();
}

void LevelEnd::OnTriggerEnter(Collider& other) {
    if (!IsBallInPlay(other)) return;
    if (!isActive) return Log::Info("LevelEnd -> isActive = False");
    Finish();
    if (particlesOneTime) {
        // After a restart it is still shown, and has played out.
        particlesOneTime->SetActive(false);
        particlesOneTime->SetActive(true);
    }
}

// For a ball that was already inside when the play began or the gate opened.
void LevelEnd::OnTriggerStay(Collider& other) {
    if (isActive && IsBallInPlay(other)) Finish();
}

void LevelEnd::Finish() {
    Audio::PlaySoundLevelFinish();
    FireLevelEndEnter(object);
}

}  // namespace gameplay
