/*
 * Replays a recording by setting the ball's state from one recorded step in each physics step.
 * RefreshRecord loads the text from the asset or the data folder, Play rewinds both counters, and
 * FixedUpdate advances them until the steps run out. Swipes aren't fed to the ball as input; they
 * are only shown through TutorialInterface.
 */
#include "gameplay/recording/game_recorder_player.h"

#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"
#include "gameplay/recording/tutorial_interface.h"

namespace gameplay {
namespace {

// How many steps before its swipe a hint begins.
constexpr int kHintLead = 5;

}  // namespace

void GameRecorderPlayer::Describe(Fields<GameRecorderPlayer>& fields) {
    fields.Add("loadFromResources", &GameRecorderPlayer::loadFromResources);
    fields.Add("resumeAfterPlay", &GameRecorderPlayer::resumeAfterPlay);
    fields.Add("isPlaying", &GameRecorderPlayer::isPlaying);
    fields.Add("haveTouches", &GameRecorderPlayer::haveTouches);
}

void GameRecorderPlayer::Init() {
    Forget();
    filePath = GameRecord::FileOfLevel();
    assetPath = GameRecord::TutorialOfLevel();
}

void GameRecorderPlayer::Forget() {
    isPlaying = haveTouches = false;
    record.reset();
}

void GameRecorderPlayer::RefreshRecord() {
    // Dropping the old record first means that a failed read can't leave the previous one
    // playable. It also ends a playback under way.
    Forget();
    const std::optional<std::string> text = ReadText();
    if (!text) return;
    // If FromXml throws, nothing is assigned and the record stays empty.
    try {
        record = GameRecord::FromXml(*text);
        Log::Info("GameRecorderPlayer -> RefreshRecord - record found : frames = {}, touches = {}",
                  record->steps.size(), record->swipes.size());
    } catch (const std::invalid_argument& error) {
        Log::Info("GameRecorderPlayer -> RefreshRecord - no record found (Exception UNKNOWN)");
        Log::Error("The recording is broken: {}", error.what());
    }
}

std::optional<std::string> GameRecorderPlayer::ReadText() const {
    if (loadFromResources) return ReadFile(AssetFiles::Find(assetPath).value_or(""));
    if (std::optional<std::string> text = ReadFile(filePath)) return text;
    // The error_code form doesn't throw. A failed check comes back as false and is logged like a
    // missing file.
    if (std::error_code ignored; std::filesystem::exists(filePath, ignored)) {
        Log::Info(
            "GameRecorderPlayer -> RefreshRecord - no record found (IsolatedStorageException) : {} can't be "
            "read",
            filePath.string());
    } else {
        Log::Info("GameRecorderPlayer -> RefreshRecord - no record found (IOException) : there is no {}",
                  filePath.string());
    }
    return std::nullopt;
}

// Without refreshRecord, the record already in memory is played again. Loading comes before the
// respawn, so when there is nothing to play the level isn't restarted.
void GameRecorderPlayer::Play(bool restartLevel, bool refreshRecord) {
    if (refreshRecord) RefreshRecord();
    if (!isAvailable()) return;
    if (restartLevel) Game::Respawn(true, 0);
    // A recording without steps has nothing to play, so it ends at once.
    isPlaying = !record->steps.empty();
    recordFrame = 0;
    currentStepTouches = 0;
    haveTouches = !record->swipes.empty();
}

// Besides ending the playback, it gives the ball back its own movement. Clearing isPlaying alone
// leaves that out.
void GameRecorderPlayer::Stop() {
    isPlaying = false;
    if (const Ref<BallBehaviour> ball = BallBehaviour::GetInstance()) ball->ResumeMovement();
}

void GameRecorderPlayer::FixedUpdate() {
    const Ref<BallBehaviour> ball = BallBehaviour::GetInstance();
    if (!isPlaying || !ball) return;
    // isPlaying is public, so it is not taken as proof that a record is there.
    if (isAvailable() && recordFrame < record->steps.size()) {
        const auto& [position, rotation, velocity, angularVelocity] = record->steps[recordFrame];
        ball->SetManualData(position, rotation, velocity, angularVelocity);
        // A swipe that began in the first steps of the recording is hinted at once, and holds up no later
        // one.
        const int hintedFrame = static_cast<int>(recordFrame++) + kHintLead;
        // At step 20 this shows swipes up to frame 25, five steps ahead. It stops at the first
        // later swipe, so it relies on the frames never decreasing, which holds for GameRecorder's
        // files because it has one swipe open at a time.
        while (currentStepTouches < record->swipes.size() &&
               record->swipes[currentStepTouches].frame <= hintedFrame) {
            const GameRecord::Swipe& swipe = record->swipes[currentStepTouches++];
            TutorialInterface::ShowSwipe(swipe.start, swipe.end, swipe.duration, true);
        }
        haveTouches = currentStepTouches < record->swipes.size();
        // After the last step has been applied, control falls through and playback ends in the
        // same physics step.
        if (recordFrame < record->steps.size()) return;
    }
    isPlaying = false;
    // Without resumeAfterPlay the ball is left as the last step set it.
    if (resumeAfterPlay) Stop();
}

}  // namespace gameplay
