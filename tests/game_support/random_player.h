#pragma once

#include <cstdint>
#include <random>

#include "drive/driver.h"
#include "engine/core/json.h"

namespace test {

// A player who does anything at all, through the driver's commands: taps what the screen shows and where it
// shows nothing, swipes, the back key, leaving and returning, moving the clock and dealing with ads, and now
// and then the pilot's steering, so that levels get finished. After
// each step it checks what must always hold, and from time to time that the player can still get out.
class RandomPlayer {
public:
    RandomPlayer(drive::Driver& driver, std::uint64_t seed) : driver(driver), dice(seed) {}

    // Plays for so many seconds of game time. Throws at the first step after which something is wrong.
    void Play(double gameSeconds);

    // Whether the home screen or a level in play is up, with no dialog or ad in front of it.
    static bool IsHomeOrPlay(const engine::Json& state);

    // Every reply so far, a line each: the same seed and options give the same text.
    const std::string& Transcript() const { return transcript; }
    int Steps() const { return steps; }
    int Escapes() const { return escapes; }

private:
    // The most steps that may take the player from anywhere to the home screen or a level in play.
    static constexpr int kStepsToLeave = 40;
    // Steps of play between two checks that the player can still leave.
    static constexpr int kStepsBetweenEscapes = 30;

    engine::Json Do(const std::string& command);
    engine::Json State() { return Do("state"); }
    void Step();
    void Escape();
    void CheckInvariants(const engine::Json& state) const;
    void TapAnyButton(const engine::Json& state, bool seekingAWayOut);

    size_t Roll(size_t sides) { return dice() % sides; }
    // A fraction of the screen, in hundredths.
    std::string Point() { return fmt::format("{:.2f} {:.2f}", Roll(101) / 100.0, Roll(101) / 100.0); }

    drive::Driver& driver;
    std::mt19937_64 dice;
    std::string transcript;
    std::string lastCommand;
    engine::Json lastState = engine::Json::Parse("{}", "state");
    int steps = 0;
    int escapes = 0;
};

}  // namespace test
