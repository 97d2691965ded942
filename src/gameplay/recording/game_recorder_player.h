#pragma once

#include "gameplay/recording/game_record.h"

namespace gameplay {

// Moves the ball along a recording, and hints at each swipe just before it was made.
class GameRecorderPlayer : public Component {
public:
    static void Describe(Fields<GameRecorderPlayer>& fields);

    // The level's tutorial, in place of its recording in the data folder.
    bool loadFromResources = false;
    // At the end the ball rolls on by itself.
    bool resumeAfterPlay = true;
    bool isPlaying = false;
    // Read only: the next step to play, the next swipe to show, and whether one is left.
    size_t recordFrame = 0;
    size_t currentStepTouches = 0;
    bool haveTouches = false;

    bool isAvailable() const { return record.has_value(); }
    void Init();
    // A recording that is missing or broken leaves the player unavailable.
    void RefreshRecord();
    void Play(bool restartLevel, bool refreshRecord);
    void Stop();

private:
    void OnEnable() override { Init(); }
    void OnDisable() override { Forget(); }
    void FixedUpdate() override;

    void Forget();
    std::optional<std::string> ReadText() const;

    std::filesystem::path filePath;
    std::string assetPath;
    std::optional<GameRecord> record;
};

}  // namespace gameplay
