/*
 * Joins one recorder and one player to a record button and a play button. OnRec and OnPlay each
 * toggle their side, and UpdateButtonsStates works out the look of the panel from the two
 * isRecording and isPlaying flags. Playback can end inside the player without a call to the panel,
 * so Update watches for that.
 */
#include "gameplay/recording/tutorial_record_control.h"

namespace gameplay {

void TutorialRecordControl::Describe(Fields<TutorialRecordControl>& fields) {
    fields.Add("gameRecorder", &TutorialRecordControl::gameRecorder);
    fields.Add("gameRecorderPlayer", &TutorialRecordControl::gameRecorderPlayer);
    fields.Add("buttonRec", &TutorialRecordControl::buttonRec);
    fields.Add("buttonPlay", &TutorialRecordControl::buttonPlay);
    fields.Add("textStatus", &TutorialRecordControl::textStatus);
    fields.Add("buttonPlayImage", &TutorialRecordControl::buttonPlayImage);
    fields.Add("spritePlay", &TutorialRecordControl::spritePlay);
    fields.Add("spriteStop", &TutorialRecordControl::spriteStop);
    fields.Add("showControlsButtons", &TutorialRecordControl::showControlsButtons);
    fields.Handler("OnRec", &TutorialRecordControl::OnRec);
    fields.Handler("OnPlay", &TutorialRecordControl::OnPlay);
}

void TutorialRecordControl::RefreshRecording() {
    gameRecorderPlayer->RefreshRecord();
    UpdateButtonsStates();
}

void TutorialRecordControl::ShowControls(bool show) {
    showControlsButtons = show;
    for (Object* control : {&buttonPlay->object, &buttonRec->object, &textStatus->object})
        control->SetActive(show);
}

// The player is shared with OnPlay, so each of the two sets both flags before it calls Play.
void TutorialRecordControl::PlayFromResources() {
    gameRecorderPlayer->loadFromResources = true;
    gameRecorderPlayer->resumeAfterPlay = false;
    gameRecorderPlayer->Play(/*restartLevel=*/false, /*refreshRecord=*/true);
}

// Clears the flags directly: StopRecording would write the file, and the player's Stop would set
// the ball moving again.
void TutorialRecordControl::StopAll() {
    gameRecorder->isRecording = false;
    gameRecorderPlayer->isPlaying = false;
}

void TutorialRecordControl::OnRec() {
    if (!gameRecorder->isRecording) {
        gameRecorder->StartRecording();
    } else if (gameRecorder->StopRecording()) {
        // After a failed save the file isn't read again, and the player keeps the record it had.
        StartRoutine(RefreshLater());
    }
    UpdateButtonsStates();
}

void TutorialRecordControl::OnPlay() {
    gameRecorderPlayer->loadFromResources = false;
    gameRecorderPlayer->resumeAfterPlay = true;
    if (gameRecorderPlayer->isPlaying) {
        gameRecorderPlayer->Stop();
    } else {
        gameRecorderPlayer->Play(/*restartLevel=*/true, /*refreshRecord=*/true);
    }
    UpdateButtonsStates();
}

// Recording and playing exclude each other: each disables the other's button. The play button
// stays enabled during playback, since it then serves as the stop button. It is also disabled
// while the player has no record.
void TutorialRecordControl::UpdateButtonsStates() {
    const bool isRecording = gameRecorder->isRecording;
    const bool showsPlaying = gameRecorderPlayer->isPlaying && !isRecording;
    buttonPlay->interactable = !isRecording && gameRecorderPlayer->isAvailable();
    buttonRec->interactable = !gameRecorderPlayer->isPlaying;
    buttonPlayImage->sprite = showsPlaying ? spriteStop : spritePlay;
    textStatus->text = isRecording ? "REC" : showsPlaying ? "PLAY" : "";
    textStatus->color = isRecording ? Color{1, 0, 0} : Color{0, 1, 0};
}

void TutorialRecordControl::Update() {
    if (!showControlsButtons) return;
    // playStarted holds the value from the previous Update, so the refresh happens once, when it
    // goes from true to false, and not in each frame without playback.
    const bool wasPlaying = std::exchange(playStarted, gameRecorderPlayer->isPlaying);
    if (wasPlaying && !playStarted) UpdateButtonsStates();
}

// Loads the new file into the player a few frames after the save. If the player had no record
// before, the play button stays disabled until then.
Routine TutorialRecordControl::RefreshLater() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame{};
    RefreshRecording();
}

}  // namespace gameplay
