#pragma once

#include "drive/driver.h"
#include "support/engine_test.h"

namespace test {

// The whole game under the driver, with the shipped assets.
class GameTest : public SandboxTest {
protected:
    // Starts the game with `options`, in this test's data folder.
    void Boot(const std::string& scene = "start");

    // One of the driver's commands, which must succeed.
    Json Do(std::string_view command);
    // The error of one that must fail.
    std::string Refusal(std::string_view command);

    Json State() { return Do("state"); }
    Json Read(const std::string& field) { return Do("read " + field)["value"]; }
    std::vector<std::string> Texts() { return TextsOf(State()["texts"]); }
    std::vector<std::string> Screens() { return TextsOf(State()["screens"]); }
    // The names of the events since the last call.
    std::vector<std::string> EventNames();
    // Throws when that menu or dialog doesn't come up in time.
    void WaitForScreen(const std::string& screen, double limitSeconds = 10);
    // Taps the reachable button of that name; throws when there is none.
    void TapButton(std::string_view name);

    // Runs `earlierRun` in another process on this test's data folder, and quits its game cleanly. For what
    // must survive a restart; call it before Boot.
    void InAnotherProcess(const Callback& earlierRun);

    drive::DriverOptions options;
    std::optional<drive::Driver> driver;

private:
    static std::vector<std::string> TextsOf(const Json& list);
};

}  // namespace test
