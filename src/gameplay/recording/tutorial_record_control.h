#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/recording/game_recorder.h"
#include "gameplay/recording/game_recorder_player.h"

namespace gameplay {

// The developer's panel that records and replays the present level.
class TutorialRecordControl : public Component {
public:
    static void Describe(Fields<TutorialRecordControl>& fields);

    void RefreshRecording();
    void ShowControls(bool show);
    // Plays the tutorial from where the ball is, and leaves the ball held at its end.
    void PlayFromResources();
    // Nothing is saved.
    void StopAll();

    void OnRec();
    void OnPlay();
    void UpdateButtonsStates();

private:
    void OnDisable() override { StopAll(); }
    void Update() override;

    Routine RefreshLater();

    Ref<GameRecorder> gameRecorder;
    Ref<GameRecorderPlayer> gameRecorderPlayer;
    Ref<Button> buttonRec, buttonPlay;
    Ref<Text> textStatus;
    Ref<Image> buttonPlayImage;
    Asset<Sprite> spritePlay, spriteStop;
    bool showControlsButtons = false;
    bool playStarted = false;
};

}  // namespace gameplay
