#pragma once

namespace gameplay {

// Where a play stands, from the loading of its level to the finish.
enum class GameState {
    NoGame = -1,
    // A respawn is held, with time stopped, until the player may go on.
    CanceledSpawn = 1,
    WillSpawn = 2,
    LevelLoading = 11,
    LevelReady = 12,
    Playing = 21,
    // The ball waits for a touch: at the start, or after a fall.
    ReadyToStart = 22,
    ReadyToContinue = 23,
    Paused = 24,
    Finished = 25,
    SpawningForStart = 26,
    SpawningForRestart = 27,
    SpawningForReset = 28,
};

}  // namespace gameplay
