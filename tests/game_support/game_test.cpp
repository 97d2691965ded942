/*
 * Boots the game under a driver and turns the driver's text commands and JSON replies into calls
 * that throw when something goes wrong. Boot creates the driver from the options, so these must be
 * set earlier, and commands throw until it has run. Most of the helpers go through Do, which turns
 * a refused command into a failure.
 */
#include "game_support/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include "drive/commands.h"
#include "engine/core/faults.h"

namespace test {

void GameTest::Boot(const std::string& scene) {
    options.game.scene = scene;
    options.game.dataFolder = DataFolder();
    driver.emplace(options);
}

Json GameTest::Do(std::string_view command) {
    const Json reply = Json::Parse(drive::Execute(driver.value(), command), std::string{command});
    if (!reply["ok"].Bool()) reply.Fail(reply["error"].Text());
    return reply;
}

std::string GameTest::Refusal(std::string_view command) {
    return Json::Parse(drive::Execute(driver.value(), command), std::string{command})["error"].Text();
}

std::vector<std::string> GameTest::EventNames() {
    std::vector<std::string> names;
    for (const Json& event : Do("events")["events"].Items()) names.push_back(event["name"].Text());
    return names;
}

void GameTest::WaitForScreen(const std::string& screen, double limitSeconds) {
    constexpr double kStep = 0.1;
    for (double waited = 0; std::ranges::count(Screens(), screen) == 0; waited += kStep) {
        // The screen is looked for before the limit is checked, so one that appears in the last
        // step still counts.
        if (waited > limitSeconds) {
            throw std::runtime_error{fmt::format("no {}, but [{}]", screen, fmt::join(Screens(), ", "))};
        }
        driver->Wait(kStep);
    }
}

void GameTest::TapButton(std::string_view name) {
    for (const Json& button : State()["buttons"].Items()) {
        if (button["name"].Text() == name) return driver->Tap({button["x"].Float(), button["y"].Float()});
    }
    throw std::runtime_error{fmt::format("no tap reaches a button {}", name)};
}

void GameTest::InAnotherProcess(const Callback& earlierRun) {
    // Output still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not leave the child's branch, or the child would carry on as a second
        // test runner.
        EXPECT_EQ(ErrorOf(earlierRun), "");
        // The game has to quit before the faults are counted, so that those of its shutdown are
        // included.
        driver.reset();
        EXPECT_EQ(Faults::Count(), 0) << LogText();
        std::fflush(nullptr);
        // _exit runs no exit handlers or static destructors inherited from the parent. It doesn't
        // flush either, hence the flush before it.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Starts as a failure, so a waitpid that fails isn't taken for success.
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error{"the earlier run failed"};
}

std::vector<std::string> GameTest::TextsOf(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : list.Items()) texts.push_back(item.Text());
    return texts;
}

}  // namespace test
