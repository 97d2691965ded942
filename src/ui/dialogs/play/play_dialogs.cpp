/*
 * Leads from a chosen level on the map into play. The opener sets levelNumber first, because
 * opening a dialog fills its labels from that level. DialogPlayPoints starts a normal run if there
 * are lives, and otherwise passes the player on to an offer of a card or to the low-lives notice.
 * Free play from there goes through DialogPlayWildcardActivate, which spends the card, while
 * DialogPlayRecord starts it without spending one. The runs begin through CloseAndPlay.
 */
#include "ui/dialogs/play/play_dialogs.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/play/dialog_actions.h"
#include "ui/dialogs/play/lives_dialogs.h"

namespace ui {

void LevelDialog::Describe(Fields<LevelDialog>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("levelNumber", &LevelDialog::levelNumber);
}

void DialogPlayPoints::Describe(Fields<DialogPlayPoints>& fields) {
    fields.Inherit<LevelDialog>();
    fields.Add("titleLabel", &DialogPlayPoints::titleLabel);
    fields.Add("titlePoints", &DialogPlayPoints::titlePoints);
    fields.Add("currentTimeMinSec", &DialogPlayPoints::currentTimeMinSec);
    fields.Add("currentTimeHundreds", &DialogPlayPoints::currentTimeHundreds);
    fields.Add("nextTimeLabel", &DialogPlayPoints::nextTimeLabel);
    fields.Add("nextTimeMinSec", &DialogPlayPoints::nextTimeMinSec);
    fields.Add("nextTimeHundreds", &DialogPlayPoints::nextTimeHundreds);
    fields.Add("nextTimeMinSecDif", &DialogPlayPoints::nextTimeMinSecDif);
    fields.Add("nextTimeHundredsDif", &DialogPlayPoints::nextTimeHundredsDif);
    fields.Add("buttonPlay", &DialogPlayPoints::buttonPlay);
    fields.Add("buttonPlayWildcard", &DialogPlayPoints::buttonPlayWildcard);
    fields.Handler("OnButtonPlay", &DialogPlayPoints::OnButtonPlay);
    fields.Handler("OnButtonPlayWildcard", &DialogPlayPoints::OnButtonPlayWildcard);
}

void DialogPlayPoints::OnOpen() {
    UpdateDialogData();
    Economy::LivesChangedEvent.Add(this, &DialogPlayPoints::OnLivesChangedEvent);
}

void DialogPlayPoints::OnClose() {
    // Matches the subscription in OnOpen, so that no event reaches a closed dialog.
    Economy::LivesChangedEvent.RemoveAll(this);
}

void DialogPlayPoints::UpdateDialogData() {
    const economy::LevelData& level = *Economy::GetLevelData(levelNumber);
    // The times are indexed by points held: with 2 points, entry 2 is the time for the third, and
    // the label below says 3. The level therefore has to be short of full points.
    const float target = Economy::GetPointTimesForLevel(levelNumber).at(level.currentPoints);
    titleLabel->text = LevelTitle(levelNumber);
    ShowPoints(titlePoints, level.currentPoints);
    nextTimeLabel->text = std::to_string(level.currentPoints + 1);
    ShowTime(*nextTimeMinSec, *nextTimeHundreds, target);

    // A record of 0 means that the level has not been finished, so there is no difference to show.
    SetTimeVisible(*nextTimeMinSecDif, *nextTimeHundredsDif, level.record != 0);
    if (level.record != 0) {
        ShowTime(*currentTimeMinSec, *currentTimeHundreds, level.record);
        // The record is still slower than the next target, hence the fixed minus: 65.25 against 60
        // shows "-00:05." and "25".
        ShowTime(*nextTimeMinSecDif, *nextTimeHundredsDif, std::abs(level.record - target), "-");
    } else {
        currentTimeMinSec->text = "- - : - -";
        // Emptied because the dialog is reused, and the hundredths of another level could still be
        // there.
        currentTimeHundreds->text.clear();
    }
}

// Any lives at all start a normal run. With 0 lives and 0 cards the low-lives notice replaces this
// dialog; with 0 lives and 1 card the offer to spend it does. The card count is tested here
// because that offer does not test it again.
void DialogPlayPoints::OnButtonPlay() {
    Click("Menu", "Play");
    if (Economy::lives() != 0) return CloseAndPlay(levelNumber, GameMode::Normal);
    if (Economy::wildcards() <= 0) return ReplaceTopDialog(Interface().dialogLowLives);
    Report("Menu", "Play - Zero Lives");
    // Has to be handed over before the dialog opens, as accepting the offer starts this level.
    Interface().dialogNoLivesWildcard->levelNumber = levelNumber;
    ReplaceTopDialog(Interface().dialogNoLivesWildcard);
}

// Without cards the notice opens on top and this dialog stays beneath it. With cards the
// confirmation takes its place, and nothing is spent until the player agrees.
void DialogPlayPoints::OnButtonPlayWildcard() {
    Click("Menu", "Free Play");
    if (Economy::wildcards() <= 0) return Interface().OpenModalDialog(Interface().dialogNoWildcards);
    Interface().dialogPlayWildcardActivate->levelNumber = levelNumber;
    ReplaceTopDialog(Interface().dialogPlayWildcardActivate);
}

void DialogPlayPoints::UpdateButtonPlay() {
    if (Economy::hasInstance()) buttonPlay->interactable = Economy::lives() > 0;
}

void DialogPlayRecord::Describe(Fields<DialogPlayRecord>& fields) {
    fields.Inherit<LevelDialog>();
    fields.Add("titleLabel", &DialogPlayRecord::titleLabel);
    fields.Add("currentTimeMinSec", &DialogPlayRecord::currentTimeMinSec);
    fields.Add("currentTimeHundreds", &DialogPlayRecord::currentTimeHundreds);
    fields.Add("textQuantityRecordReward", &DialogPlayRecord::textQuantityRecordReward);
    fields.Handler("OnButtonPlay", &DialogPlayRecord::OnButtonPlay);
}

void DialogPlayRecord::UpdateDialogData() {
    titleLabel->text = LevelTitle(levelNumber);
    textQuantityRecordReward->text = RecordRewardText();
    // Needs no test for a missing record, since a level at full points has been finished.
    ShowTime(*currentTimeMinSec, *currentTimeHundreds, Economy::GetLevelData(levelNumber)->record);
}

// Checks no lives and spends no card: a level at full points is played in the free-play mode at no
// cost.
void DialogPlayRecord::OnButtonPlay() {
    Audio::PlaySoundButton();
    CloseAndPlay(levelNumber, GameMode::NormalWildcard);
}

void DialogPlayWildcardActivate::Describe(Fields<DialogPlayWildcardActivate>& fields) {
    fields.Inherit<LevelDialog>();
    fields.Handler("OnButtonYes", &DialogPlayWildcardActivate::OnButtonYes);
}

// Does not check the count; DialogPlayPoints opens this only with at least one card. The card is
// gone before the level starts.
void DialogPlayWildcardActivate::OnButtonYes() {
    Click("Menu", "Free Play - Confirm");
    Economy::ConsumeWildcard();
    CloseAndPlay(levelNumber, GameMode::NormalWildcard);
}

}  // namespace ui
