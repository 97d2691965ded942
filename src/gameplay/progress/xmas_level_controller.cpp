/*
 * Shortly after the level starts, a routine swaps the sky, adds BallSkinFreeClaim to the ball's
 * dummyBall and starts the seasonal music; OnDestroy brings the normal music back.
 */
#include "gameplay/progress/xmas_level_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sky.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/skins/ball_skin.h"

namespace gameplay {
namespace {

constexpr float kDressDelay = 0.5f;  // seconds
constexpr float kMusicVolume = 0.8f;

}  // namespace

void XmasLevelController::Describe(Fields<XmasLevelController>& fields) {
    fields.Add("skyboxXmas", &XmasLevelController::skyboxXmas);
    fields.Add("musicXmas", &XmasLevelController::musicXmas);
    fields.Add("musicNormal", &XmasLevelController::musicNormal);
}

Routine XmasLevelController::DressScene() {
    co_await Seconds{kDressDelay};
    Sky::Set(skyboxXmas);
    // Needs the ball and its dummyBall to exist by the end of the wait.
    BallVorn::GetInstance()->dummyBall->Add<BallSkinFreeClaim>();
    SoundManager::Instance()->PlayMusic(musicXmas, kMusicVolume);
}

// Runs even if the level goes before the delay is over, and then simply starts the normal music.
void XmasLevelController::OnDestroy() {
    // When the game quits, the sound manager may have gone first.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayMusic(musicNormal);
}

}  // namespace gameplay
