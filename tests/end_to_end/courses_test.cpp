#include "drive/pilot/level_trial.h"
#include "drive/pilot/pilot.h"
#include "game_support/game_test.h"
#include "gameplay/game.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using gameplay::Game;
using gameplay::GameState;

fs::path LevelsFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets/levels";
}

// Every level that a player can meet, from the levels' folder.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> levels;
    for (const fs::path& file : fs::recursive_directory_iterator{LevelsFolder()}) {
        const std::string name = file.lexically_relative(LevelsFolder()).string();
        if (name.ends_with(".level.json") && !name.starts_with("dev/")) levels.push_back(name);
    }
    std::ranges::sort(levels);
    return levels;
}

class CourseTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void Load(const std::string& level) {
        options.levelFile = LevelsFolder() / level;
        Boot(drive::TrackSceneFor(level));
    }
};

TEST_P(CourseTest, ThePilotFinishesWithoutFalling) {
    Load(GetParam());
    const drive::PilotReport report = drive::RunPilot(*driver, {.mostDeaths = 1});
    ASSERT_TRUE(report.finished);
    if (const std::optional<float> goal = drive::FivePointTime(GetParam())) {
        EXPECT_GE(report.seconds, 0.6 * *goal);
        EXPECT_LE(report.seconds, *goal);
    }
}

TEST_P(CourseTest, TheBallRestsAtEveryCheckpoint) {
    Load(GetParam());
    ASSERT_TRUE(driver->WaitUntil([] { return Game::ballActive(); }, 5));
    EXPECT_THAT(drive::FindUnsafeCheckpoints(*driver), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CourseTest, testing::ValuesIn(ShippedLevels()));

TEST_F(CourseTest, APlayPassesThroughTheGamesStatesInOrder) {
    Load("dev/first.level.json");
    ASSERT_TRUE(driver->WaitUntil([] { return Game::gameState == GameState::ReadyToStart; }, 5));
    std::vector<GameState> states{Game::gameState};
    drive::RunPilot(*driver, {.onFrame = [&](double) {
        if (Game::gameState != states.back()) states.push_back(Game::gameState);
    }});
    EXPECT_THAT(states,
                testing::ElementsAre(GameState::ReadyToStart, GameState::Playing, GameState::Finished));
}

}  // namespace
}  // namespace test
