#pragma once

#include <cstdint>

#include "app/game_process.h"
#include "engine/core/math.h"

namespace drive {

using namespace engine;

// The game's options, and those that only the driver has.
struct DriverOptions {
    app::Options game;
    std::uint64_t seed = 1;
    // The object served as the remote configuration, in place of the shipped one.
    std::optional<std::string> remoteConfig;
    // Stored before start-up, each as KEY=VALUE.
    std::vector<std::string> preferences;
    // Played in place of the catalogue's level.
    std::optional<std::filesystem::path> levelFile;
    // Where the driver's tool writes what was heard.
    std::optional<std::filesystem::path> soundFile;
};

// The game without a window, on a virtual clock, worked through its real input. Positions are fractions of
// the screen from the bottom left. The same options and calls give the same run.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    // `options.game.dataFolder` must be set. The calendar goes on from where the last run on that folder left
    // it.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    std::uint64_t Seed() const { return seed; }

    // In the background, and after the game has quit, time passes without frames.
    void RunFrame();
    void Wait(double seconds);
    // Runs frames until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

    // The one finger. The game sees each of these in its next frame.
    void Press(Vec2 position);
    void Drag(Vec2 position);
    void Release(Vec2 position);

    void Tap(Vec2 position);
    void Swipe(Vec2 from, Vec2 to, double seconds);
    void PressBack();
    void SetInBackground(bool inBackground);
    void MoveCalendar(double seconds);
    // Notes the calendar in the data folder, for the next run.
    void SaveCalendar() const;

    // For measuring: when set, each frame is drawn where the game's window draws it, and the time that the
    // frame took, drawing included, is reported.
    Callback draw;
    std::function<void(std::chrono::duration<double>)> frameTaken;

private:
    app::GameProcess game;
    const std::uint64_t seed;
    double unseenSeconds = 0;  // since the last frame that ran
};

}  // namespace drive
