/*
 * Shows a skin in the level and gives it up when the ball touches it. The zone never dresses the
 * ball itself: the claim goes out as an event that carries the template, and listeners do the
 * rest.
 */
#include "gameplay/skins/ball_free_claim_zone.h"

#include "engine/render/particles/particle_system.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/config/game_helper.h"
#include "gameplay/game_events.h"

namespace gameplay {

void BallFreeClaimZone::Describe(Fields<BallFreeClaimZone>& fields) {
    fields.Add("skinTemplate", &BallFreeClaimZone::skinTemplate);
    fields.Add("dummySpawn", &BallFreeClaimZone::dummySpawn);
    fields.Add("particle", &BallFreeClaimZone::particle);
}

void BallFreeClaimZone::Start() {
    GameHelper::SpawnBall(*dummySpawn, skinTemplate);
}

void BallFreeClaimZone::OnTriggerEnter(Collider& other) {
    const Ref<BallBehaviour> ball = BallBehaviour::GetInstance();
    // Other bodies can cross the zone without effect, and while there is no ball instance nothing
    // is claimed.
    if (!ball || &other.object != &ball->object) return;
    RemoveNow();
    dummySpawn->Destroy();
    if (particle) particle->Play();
    SoundManager::Instance()->PlaySound("prize_collect", 0.8f);
    EventManager::Instance().TriggerEvent(GameEvents::OnClaimFreeBallZone{{}, skinTemplate});
}

}  // namespace gameplay
