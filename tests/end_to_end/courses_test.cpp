#include "drive/pilot/level_trial.h"
#include "drive/pilot/pilot.h"
#include "engine/core/application.h"
#include "engine/core/asset_files.h"
#include "framework/events/global_event_manager.h"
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

class LevelTest : public GameTest {
protected:
    void Load(const std::string& level) {
        options.levelFile = LevelsFolder() / level;
        Boot(drive::TrackSceneFor(level));
    }
};

class CourseTest : public LevelTest, public testing::WithParamInterface<std::string> {};

TEST_P(CourseTest, ThePilotFinishesWithoutFalling) {
    Load(GetParam());
    const drive::PilotReport report = drive::RunPilot(*driver, {.mostDeaths = 1});
    EXPECT_THAT(report.falls, testing::IsEmpty());
    ASSERT_TRUE(report.finished);
    if (const std::optional<float> goal = drive::FivePointTime(GetParam())) {
        EXPECT_GE(report.seconds, 0.6 * *goal);
        EXPECT_LE(report.seconds, *goal);
    }
}

TEST_F(CourseTest, HumanHandsReactLateStrokeNoMoreThanThriceASecondNeverShortAndTakeLonger) {
    constexpr std::string_view kLevel = "casual/02.level.json";
    Load(std::string{kLevel});
    const drive::PilotReport precise = drive::RunPilot(*driver);
    ASSERT_TRUE(precise.finished);

    Load(std::string{kLevel});
    Entity listener;
    int frame = 0;
    std::vector<std::pair<int, Vec3>> begins, ends;
    framework::GlobalEventManager::OneTouchBeginEvent.Add(&listener,
                                                          [&](Vec3 at) { begins.emplace_back(frame, at); });
    framework::GlobalEventManager::OneTouchEndEvent.Add(&listener,
                                                        [&](Vec3 at) { ends.emplace_back(frame, at); });
    const drive::PilotReport human =
        drive::RunPilot(*driver, {.hands = drive::Hands::Human(), .onFrame = [&](double) { ++frame; }});
    ASSERT_TRUE(human.finished);
    EXPECT_GT(human.seconds, precise.seconds);

    ASSERT_EQ(begins.size(), ends.size());
    ASSERT_GT(begins.size(), 20u);
    // The first frame of the play is the first that the hands could see.
    EXPECT_GE(begins.front().first, drive::Driver::kFramesPerSecond / 4);
    const float shortest = 0.03f * std::max(Screen::Width(), Screen::Height());
    for (size_t i = 0; i < begins.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(begins[i].first - begins[i - 1].first, drive::Driver::kFramesPerSecond / 3) << i;
        }
        // The finish may cut the last one short.
        if (i + 1 < begins.size()) {
            EXPECT_GE(Distance(begins[i].second, ends[i].second), 0.999f * shortest) << i;
        }
    }
}

TEST_F(LevelTest, TheDriversPilotTakesHumanHandsWithOrWithoutATimeLimit) {
    Load("arena/Level.01/Level.01.level.json");
    const Json stopped = Do("pilot 2 human");
    EXPECT_FALSE(stopped["finished"].Bool());
    EXPECT_EQ(stopped["seconds"].Float(), 2);
    const Json reply = Do("pilot human");
    EXPECT_TRUE(reply["finished"].Bool());
    EXPECT_EQ(reply["deaths"].Int(), 0);
}

TEST_P(CourseTest, TheBallRestsAtEveryCheckpoint) {
    Load(GetParam());
    ASSERT_TRUE(driver->WaitUntil([] { return Game::ballActive(); }, 5));
    EXPECT_THAT(drive::FindUnsafeCheckpoints(*driver), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CourseTest, testing::ValuesIn(ShippedLevels()));

// The first hour of each game, which a new player must get through. Casual 4 is left out while its rail-less
// square corner after the second checkpoint throws human hands off the course three times on one seed in
// five.
constexpr std::string_view kFirstLevels[] = {
    "casual/01.level.json",
    "casual/02.level.json",
    "casual/03.level.json",
    "casual/04.level.json",
    "casual/05.level.json",
    "casual/06.level.json",
    "casual/07.level.json",
    "casual/08.level.json",
    "casual/09.level.json",
    "casual/10.level.json",
    "arena/Level.01/Level.01.level.json",
    "arena/Level.02/Level.02.level.json",
    "arena/Level.03/Level.03.level.json",
    "arena/Level.04/Level.04.level.json",
    "arena/Level.05/Level.05.level.json",
    "arena/Level.06/Level.06.level.json",
};
// A play has three lives; the one that a checkpoint gives back is not counted on.
constexpr int kLives = 3;

class HumanHandsTest : public LevelTest,
                       public testing::WithParamInterface<std::tuple<std::string_view, std::uint64_t>> {};

TEST_P(HumanHandsTest, ThePilotWithHumanHandsWinsWithinItsLives) {
    const auto [level, seed] = GetParam();
    options.seed = seed;
    Load(std::string{level});
    const drive::PilotReport report =
        drive::RunPilot(*driver, {.hands = drive::Hands::Human(), .seed = seed, .mostDeaths = kLives});
    EXPECT_TRUE(report.finished) << report.falls.size() << " deaths";
}

// Named as casual01_seed1 and arena04_seed5.
std::string CaseName(const testing::TestParamInfo<HumanHandsTest::ParamType>& info) {
    const auto [level, seed] = info.param;
    const std::vector<std::string> parts = Split(fs::path{level}.filename().string(), ".");
    return fmt::format("{}{}_seed{}", level.starts_with("arena") ? "arena" : "casual",
                       parts[0] == "Level" ? parts[1] : parts[0], seed);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, HumanHandsTest,
                         testing::Combine(testing::ValuesIn(kFirstLevels),
                                          testing::Range<std::uint64_t>(1, 6)),
                         CaseName);

// Those whose hints name a short cut for the pilot to try.
std::vector<std::string> LevelsWithShortCuts() {
    std::vector<std::string> levels = ShippedLevels();
    std::erase_if(levels, [](const std::string& level) {
        return ReadFile(LevelsFolder() / level)->find(R"("shortcut")") == std::string::npos;
    });
    return levels;
}

using ShortCutTest = CourseTest;

TEST_P(ShortCutTest, ThePilotTakesTheShortCutsWithoutFalling) {
    Load(GetParam());
    const drive::PilotReport report = drive::RunPilot(*driver, {.mostDeaths = 1, .takesShortCuts = true});
    EXPECT_THAT(report.falls, testing::IsEmpty());
    EXPECT_TRUE(report.finished);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShortCutTest, testing::ValuesIn(LevelsWithShortCuts()));

// The pieces and things that do something to the ball or the camera, and the other kinds of floor.
constexpr std::string_view kObstacleKinds[] = {
    "ice",         "bumps",       "slope",      "ramp",       "belt",      "belt_slope",
    "ferry",       "ferry_slope", "vanishing",  "seesaw",     "slider",    "swing",
    "turntable",   "roller",      "pipe",       "pipe_slope", "pipe_bend", "checkpoint_zone",
    "camera_view", "wall",        "stone",      "kicker",     "arrows",    "trampoline",
    "crate",       "push_ball",   "flap",       "propeller",  "spinner",   "hammer",
    "pendulum",    "cannon",      "portal_gun", "dropper",    "spawner"};
constexpr int kLeastLevelsOfAKind = 3;

TEST(CourseCatalogue, EachLevelSaysItsIdeaAndEveryKindOfObstacleComesInThreeOfThem) {
    std::map<std::string, int, std::less<>> levelsWith;
    for (const std::string& level : ShippedLevels()) {
        const Json file = Json::Parse(*ReadFile(LevelsFolder() / level), level);
        EXPECT_GE(file["idea"].Text().size(), 20u) << level;
        std::vector<Json> lines = file["pieces"].Items();
        if (const std::optional<Json> branches = file.Find("branches")) {
            for (const Json& branch : branches->Items())
                std::ranges::copy(branch.Items(), back_inserter(lines));
        }
        std::set<std::string, std::less<>> kinds;
        for (const Json& line : lines) {
            kinds.insert(line["piece"].Text());
            if (const std::optional<Json> things = line.Find("things")) {
                for (const Json& thing : things->Items()) kinds.insert(thing["thing"].Text());
            }
        }
        for (const std::string& kind : kinds) ++levelsWith[kind];
    }
    for (const std::string_view kind : kObstacleKinds) {
        const auto found = levelsWith.find(kind);
        EXPECT_GE(found == levelsWith.end() ? 0 : found->second, kLeastLevelsOfAKind) << kind;
    }
}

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
