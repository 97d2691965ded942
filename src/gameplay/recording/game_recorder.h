#pragma once

#include "gameplay/recording/game_record.h"

namespace gameplay {

// Records the play of the present level into a file in the data folder.
class GameRecorder : public Component {
public:
    static void Describe(Fields<GameRecorder>& fields);
    static Vec3 ConvertTouchPosToScreenRelative(Vec3 position);

    // Clearing it stops the recording without saving.
    bool isRecording = false;

    void Init();
    void StartRecording();
    // Saves the recording. False, with an error in the log, when that fails.
    bool StopRecording();

private:
    void OnEnable() override { Init(); }
    void OnDisable() override { isRecording = false; }
    void FixedUpdate() override;

    Ref<Object> currentCanvas;
    std::filesystem::path filePath;
    GameRecord record;
    std::optional<GameRecord::Swipe> openSwipe;
};

}  // namespace gameplay
