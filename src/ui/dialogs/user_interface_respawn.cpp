/*
 * Starts a respawn behind a black screen and then decides whether it may go on. OnWillRespawn is
 * the gate: it holds the respawn for an ad, holds it for lives, or finishes it. OnAdFinished sends
 * a held respawn through the same gate again, so Game::gameState has to tell a fresh respawn from
 * a held one.
 */
#include "economy/economy.h"
#include "engine/ui/image.h"
#include "framework/audio/audio.h"
#include "gameplay/game.h"
#include "services/analytics/custom_analytics.h"
#include "ui/dialogs/play/lives_dialogs.h"
#include "ui/dialogs/user_interface.h"

// Every respawn waits here, for an ad or for a life.
namespace ui {
namespace {

using economy::Economy;
using gameplay::Game;
using gameplay::GameState;

constexpr float kRevealSeconds = 0.3f;

// A respawn that is already canceled is left alone, so a second hold does not cancel it again.
void FreezeRespawn() {
    if (Game::gameState != GameState::CanceledSpawn) Game::CancelRespawn();
}

}  // namespace

void UserInterface::OnButtonReset() {
    // OnResetGame sets dying, so a second tap is ignored while that lasts.
    if (Game::dying()) return;
    Audio::PlaySoundButton();
    services::CustomAnalytics::LogUIEvent("Game", "Respawn");
    OnResetGame();
}

void UserInterface::OnResetGame() {
    Game::SetTouchActive(false);
    Game::SetDying(true);
    RespawnBehindBlack(false, 0.25f);
}

void UserInterface::RespawnBehindBlack(bool restart, float seconds) {
    SetTouchActive(false);
    FadeBlackScreen(1, seconds);
    Game::Respawn(restart, seconds);
}

void UserInterface::OnWillRespawn() {
    if (HoldRespawnForAd()) return;
    // The ad needs at least one life and this hold needs zero, so one pass never meets both.
    if (Economy::lives() == 0 && Game::currentGameMode == economy::GameMode::Normal)
        return HoldRespawnForLives();
    FinishRespawn();
}

bool UserInterface::HoldRespawnForAd() {
    if (!IsArenaPlay(Game::currentGameMode) || Economy::lives() < 1) return false;
    const bool isRestart = Game::gameState == GameState::SpawningForRestart;
    // CanceledSpawn fails here, so a respawn still canceled after its ad does not ask for another.
    if (!isRestart && Game::gameState != GameState::SpawningForReset) return false;
    const auto location =
        isRestart ? Economy::AdLocationName::LevelReset : Economy::AdLocationName::PlayerDeath;
    if (!Economy::CanShowAd(location)) return false;

    Log::Info("{}", isRestart ? "Respawn Canceled - showing LevelReset ad"
                              : "Respawn Canceled - showing PlayerDeath ad");
    SetTouchActive(false);
    loadingImage->object.SetActive(true);
    FreezeRespawn();
    Audio::StopMusic(kMusicFadeSpeed);
    Economy::ShowAd(location);
    return true;
}

void UserInterface::HoldRespawnForLives() {
    Log::Info("Respawn Canceled - showing no lives dialog");
    // The dialog needs taps and a visible screen, so this undoes what RespawnBehindBlack set up.
    SetTouchActive(true);
    loadingImage->object.SetActive(false);
    FadeBlackScreenDelayed(0, kRevealSeconds, 0);
    FreezeRespawn();
    if (Economy::wildcards() >= 1) return dialogNoLivesWildcard->FadeIn();
    dialogNoLives->FadeIn();
}

void UserInterface::FinishRespawn() {
    if (Game::gameState == GameState::CanceledSpawn) loadingImage->object.SetActive(false);
    Game::ContinueRespawn();
    SetTouchActive(true);
    touchCatched = false;
    FadeBlackScreenDelayed(0, kRevealSeconds, 0);
}

void UserInterface::OnAdFinished() {
    // With no game running there is no respawn to continue, and only touch and music come back.
    if (Game::gameState != GameState::NoGame) OnWillRespawn();
    ResumeAfterAd();
}

void UserInterface::ResumeAfterAd() {
    SetTouchActive(true);
    Audio::StartMusic(MusicMode::unknown, kMusicFadeSpeed);
}

}  // namespace ui
