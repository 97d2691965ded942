/*
 * Samples the ball once in each physics step and saves the result as XML. Init picks the file for
 * the present level, StartRecording empties the record, FixedUpdate adds to it, and StopRecording
 * writes it out. A swipe waits in openSwipe until its touch ends, so one still open at the stop
 * isn't saved.
 */
#include "gameplay/recording/game_recorder.h"

#include "engine/core/application.h"
#include "engine/storage/files.h"
#include "gameplay/ball/ball_behaviour.h"

namespace gameplay {

void GameRecorder::Describe(Fields<GameRecorder>& fields) {
    fields.Add("currentCanvas", &GameRecorder::currentCanvas);
    fields.Add("isRecording", &GameRecorder::isRecording);
}

// On a screen of 1080 by 1920, the point (540, 960) becomes (0.5, 0.5). z is divided by 1 and so
// kept.
Vec3 GameRecorder::ConvertTouchPosToScreenRelative(Vec3 position) {
    return position / Vec3{Screen::Size(), 1};
}

void GameRecorder::Init() {
    isRecording = false;
    filePath = GameRecord::FileOfLevel();
}

void GameRecorder::StartRecording() {
    isRecording = true;
    record = {};
    openSwipe.reset();
    // A touch from before, such as the press on the record button, begins no swipe of this recording.
    if (const Ref<BallBehaviour> ball = BallBehaviour::GetInstance()) ball->GetRecordData();
}

bool GameRecorder::StopRecording() {
    // With no recording under way there is nothing to save, which counts as success.
    if (!std::exchange(isRecording, false)) return true;
    const auto start = std::chrono::steady_clock::now();
    if (const std::error_code error = WriteFileAtomically(filePath, std::exchange(record, {}).ToXml())) {
        Log::Error("The recording can't be saved to {}: {}", filePath.string(), error.message());
        return false;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Log::Info("GameRecorder -> StopRecording - saving xml took: {:.9f} path:{}", took.count(),
              filePath.string());
    return true;
}

void GameRecorder::FixedUpdate() {
    const Ref<BallBehaviour> ball = BallBehaviour::GetInstance();
    if (!isRecording || !ball) return;
    const auto [position, rotation, velocity, angularVelocity, touch] = ball->GetRecordData();
    // Taken before this step is added, so it is the index the step will have and a swipe's frame
    // points at the right one.
    const int recordFrameCount = static_cast<int>(record.steps.size());
    const Vec3 place = ConvertTouchPosToScreenRelative(touch.recordTouchPosition);
    if (touch.recordTouch && touch.recordTouchState == Utils::TouchState::touchBegin) {
        // A second begin without an end replaces the swipe that was open.
        openSwipe = {.frame = recordFrameCount, .start = place};
    } else if (touch.recordTouch && touch.recordTouchState == Utils::TouchState::touchEnd && openSwipe) {
        openSwipe->end = place;
        // Counted in physics steps: from step 10 to step 25 at 0.02 seconds each makes 0.3
        // seconds.
        openSwipe->duration = Time::FixedDelta() * (recordFrameCount - openSwipe->frame);
        record.swipes.push_back(*std::exchange(openSwipe, std::nullopt));
    }
    record.steps.push_back({position, rotation, velocity, angularVelocity});
}

}  // namespace gameplay
