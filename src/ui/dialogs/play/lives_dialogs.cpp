/*
 * Handles a player who is short of lives, in a level or on the map. In a level,
 * DialogNoLivesWildcard offers a card for the held respawn, and declining it leads to
 * DialogNoLives, which waits for the economy's lives event. On the map, the same offer starts the
 * chosen level in free play, and DialogLowLives points to rewards. Both in-level dialogs share one
 * backdrop, so the flag hideInGameDarkenOnDisable decides which of them takes it down.
 */
#include "ui/dialogs/play/lives_dialogs.h"

#include "engine/ui/text.h"
#include "ui/dialogs/play/dialog_actions.h"

namespace ui {

void DialogNoLives::Describe(Fields<DialogNoLives>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Handler("OnReward", &DialogNoLives::OnReward);
    fields.Handler("OnImprove", &DialogNoLives::OnImprove);
}

void DialogNoLives::OnOpen() {
    Economy::LivesChangedEvent.Add(this, &DialogNoLives::OnLivesChanged);
    Interface().ShowInGameDarken({}, 0.5f);
    Report("Game", "Zero Lives");
}

void DialogNoLives::OnClose() {
    Economy::LivesChangedEvent.RemoveAll(this);
    if (UserInterface::GetInstance()) Interface().HideInGameDarken();
}

// Goes by the total and not the change, so an event that leaves 0 lives does nothing. The state
// test limits this to a respawn that is really on hold: once the game has left that state, a
// further life arriving during the fade does not finish it again.
void DialogNoLives::OnLivesChanged(int /*deltaLives*/) {
    const bool isHolding = Globals::appState == AppState::game && Game::gameState == GameState::CanceledSpawn;
    if (Economy::lives() <= 0 || !isHolding) return;
    Interface().FinishRespawn();
    FadeOut();
}

void DialogNoLives::OnReward() {
    Click("Game", "Zero Lives - Rewards");
    Leave(Interface().dialogNotifications);
}

void DialogNoLives::OnImprove() {
    Click("Game", "Zero Lives - Free Play");
    Leave({});
}

// The level is left first; an empty reference means that no dialog is to open afterwards.
void DialogNoLives::Leave(Ref<GenericDialog> openAfter) {
    Interface().ExitLevel(0, openAfter);
    FadeOut();
}

void DialogNoLivesWildcard::Describe(Fields<DialogNoLivesWildcard>& fields) {
    fields.Inherit<LevelDialog>();
    fields.Handler("CloseDialog", &DialogNoLivesWildcard::CloseDialog);
    fields.Handler("OnButtonAccept", &DialogNoLivesWildcard::OnButtonAccept);
}

void DialogNoLivesWildcard::OnOpen() {
    // CloseDialog may have cleared this the last time, so each opening sets it again.
    hideInGameDarkenOnDisable = true;
    // On the map the dialog sits on the modal stack and needs no in-game backdrop.
    if (Globals::appState != AppState::game) return;
    Interface().ShowInGameDarken({this, &DialogNoLivesWildcard::CloseDialog}, 0);
    Report("Game", "Zero Lives Wildcard");
}

void DialogNoLivesWildcard::OnClose() {
    if (hideInGameDarkenOnDisable && UserInterface::GetInstance()) Interface().HideInGameDarken();
}

void DialogNoLivesWildcard::CloseDialog() {
    if (Globals::appState == AppState::menu) return Interface().CloseModalDialog(true);
    // Once the run has become free play, a late tap on the backdrop must not bring up the dialog
    // for having no lives.
    if (Globals::appState != AppState::game || Game::currentGameMode != GameMode::Normal) return;
    // The next dialog takes the backdrop over.
    hideInGameDarkenOnDisable = false;
    Report("Game", "Zero Lives Wildcard - No");
    FadeOut();
    Interface().dialogNoLives->FadeIn();
}

// Spends a card without looking at the count, so whoever opens this dialog has to have found at
// least one. In a level the mode changes before the respawn finishes, so that it goes on as free
// play. Only the map branch uses levelNumber, which has to be set there beforehand.
void DialogNoLivesWildcard::OnButtonAccept() {
    Audio::PlaySoundButton();
    Economy::ConsumeWildcard();
    if (Globals::appState == AppState::game) {
        Report("Game", "Zero Lives Wildcard - Yes");
        Interface().SwitchToFreePlay();
        Interface().FinishRespawn();
        FadeOut();
    } else if (Globals::appState == AppState::menu) {
        Report("Menu", "Play - Zero Lives Confirm");
        CloseAndPlay(levelNumber, GameMode::NormalWildcard);
    }
}

void DialogLowLives::Describe(Fields<DialogLowLives>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("livesQuantity", &DialogLowLives::livesQuantity);
    fields.Add("livesTitle", &DialogLowLives::livesTitle);
    fields.Handler("OnReward", &DialogLowLives::OnReward);
    fields.Handler("OnImprove", &DialogLowLives::OnImprove);
}

void DialogLowLives::OnOpen() {
    livesQuantity->text = std::to_string(Economy::lives());
    // Only exactly 1 is singular: DialogPlayPoints opens this at 0 lives, which reads "0 SPHERES
    // LEFT!".
    livesTitle->text = Economy::lives() == 1 ? "SPHERE LEFT!" : "SPHERES LEFT!";
    Report("Menu", "Low Lives");
}

void DialogLowLives::OnReward() {
    Click("Menu", "Low Lives - Rewards");
    ReplaceTopDialog(Interface().dialogNotifications);
}

void DialogLowLives::OnImprove() {
    Click("Menu", "Low Lives - Free Play");
    Interface().CloseModalDialog(true);
}

}  // namespace ui
