/*
 * Runs the menu of a paused level. The play button and a tap on the backdrop both end in
 * CloseDialog, which resumes only while the game is still paused. Quit and restart hand over to
 * the interface instead, and the free-play button resumes after it has spent a card. OnOpen brings
 * up the backdrop and OnClose takes it down, whichever way the dialog goes.
 */
#include "ui/dialogs/play/dialog_pause.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/dialogs/play/dialog_actions.h"

namespace ui {

void DialogPause::Describe(Fields<DialogPause>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("title", &DialogPause::title);
    fields.Add("buttonMenu", &DialogPause::buttonMenu);
    fields.Add("buttonPlay", &DialogPause::buttonPlay);
    fields.Add("buttonPlayWildcard", &DialogPause::buttonPlayWildcard);
    fields.Add("buttonRestart", &DialogPause::buttonRestart);
    fields.Add("buttonSound", &DialogPause::buttonSound);
    fields.Add("buttonMusic", &DialogPause::buttonMusic);
    fields.Handler("OnButtonQuit", &DialogPause::OnButtonQuit);
    fields.Handler("OnButtonPlay", &DialogPause::OnButtonPlay);
    fields.Handler("OnButtonPlayWildcard", &DialogPause::OnButtonPlayWildcard);
    fields.Handler("OnButtonRestart", &DialogPause::OnButtonRestart);
    fields.Handler("OnButtonSound", &DialogPause::OnButtonSound);
    fields.Handler("OnButtonMusic", &DialogPause::OnButtonMusic);
}

void DialogPause::OnOpen() {
    title->text = LevelTitle(Game::currentLevelNumber);
    UserInterface::UpdateImageButtonSound(*buttonSound);
    UserInterface::UpdateImageButtonMusic(*buttonMusic);
    // Passes CloseDialog as the backdrop's handler, which is how a tap beside the menu resumes.
    Interface().ShowInGameDarken({this, &DialogPause::CloseDialog}, 0);
    Report("Game", "Options");
}

void DialogPause::OnClose() {
    // The interface may already be gone when the dialog closes.
    if (UserInterface::GetInstance()) Interface().HideInGameDarken();
}

void DialogPause::OnButtonQuit() {
    Click("Game", "Options - Menu");
    Interface().ExitLevel(0, {});
    FadeOut();
}

void DialogPause::OnButtonPlay() {
    Audio::PlaySoundButton();
    CloseDialog();
}

void DialogPause::CloseDialog() {
    // The backdrop still takes taps while the dialog fades, and resuming twice would restore the pause.
    if (Game::gameState != GameState::Paused) return;
    Report("Game", "Options - Resume");
    Resume();
}

// Does not check the state or report, so CloseDialog does both before it calls this.
void DialogPause::Resume() {
    Game::Unpause(true);
    FadeOut();
}

// A refusal opens its notice over the menu and leaves the game paused. The mode is tested before
// the cards, so a player already in free play with 0 cards is told about the mode and not about
// the cards. With 1 card in normal mode, the card is spent, the run switches and the game resumes.
// It calls Resume and not CloseDialog, which would also report a plain resume.
void DialogPause::OnButtonPlayWildcard() {
    Click("Game", "Options - Wildcard");
    if (Game::currentGameMode == GameMode::NormalWildcard)
        return Interface().OpenModalDialog(Interface().dialogGameAlreadyWildcard);
    if (Economy::wildcards() <= 0) return Interface().OpenModalDialog(Interface().dialogNoWildcards);
    Economy::ConsumeWildcard();
    Interface().SwitchToFreePlay();
    Resume();
}

void DialogPause::OnButtonRestart() {
    Click("Game", "Options - Restart");
    Interface().OnRestartGame();
    FadeOut();
}

void DialogPause::OnButtonSound() {
    Interface().OnButtonSound(*buttonSound);
}

void DialogPause::OnButtonMusic() {
    Interface().OnButtonMusic(*buttonMusic);
}

}  // namespace ui
