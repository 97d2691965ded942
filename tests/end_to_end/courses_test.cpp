#include "drive/pilot/level_trial.h"
#include "drive/pilot/pilot.h"
#include "engine/core/asset_files.h"
#include "game_support/game_test.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"
#include "gameplay/game_global_objects.h"
#include "level_elements/level_file/element_kinds.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The bar stalls while it grows by less than a step, and it may do so over at most that share of the way.
constexpr float kBarStep = 0.05f;
constexpr float kLongestStall = 0.3f;
constexpr float kFullAtTheFinish = 0.95f;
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
    EXPECT_THAT(report.falls, testing::IsEmpty());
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

// Those of the main game, whose in-game menu shows how near the finish the ball is.
std::vector<std::string> LevelsWithAProgressBar() {
    std::vector<std::string> levels = ShippedLevels();
    std::erase_if(levels, [](const std::string& level) { return drive::FivePointTime(level).has_value(); });
    return levels;
}

using ProgressBarTest = CourseTest;

// The bar shows how much nearer the finish the ball is than where it began, by the squared straight distance.
// So a course that wanders away from its finish leaves it empty, and one that doubles back leaves it stuck.
TEST_P(ProgressBarTest, FillsAsThePilotGoesOnAndIsFullAtTheFinish) {
    using gameplay::BallBehaviour, gameplay::GameGlobalObjects;
    Load(GetParam());
    ASSERT_TRUE(driver->WaitUntil([] { return Game::ballActive() && GameGlobalObjects::FinishLine; }, 5));
    const auto ball = [] { return BallBehaviour::GetInstance()->object.Position(); };
    const auto squaredDistanceLeft = [&] {
        return SquaredLength(GameGlobalObjects::FinishLine->Position() - ball());
    };
    const float whole = squaredDistanceLeft();
    // Along the way, how far the ball has rolled and the best the bar has shown.
    float rolled = 0, best = 0, fill = 0;
    Vec3 last = ball();
    float rolledAtLastGain = 0, longestStall = 0, bestAtLastGain = 0;
    const drive::PilotReport report =
        drive::RunPilot(*driver, {.mostDeaths = 1, .onFrame = [&](double) {
                                      rolled += Distance(ball(), last);
                                      last = ball();
                                      fill = Clamp01(1 - squaredDistanceLeft() / whole);
                                      best = std::max(best, fill);
                                      if (best >= bestAtLastGain + kBarStep) {
                                          bestAtLastGain = best;
                                          rolledAtLastGain = rolled;
                                      }
                                      longestStall = std::max(longestStall, rolled - rolledAtLastGain);
                                  }});
    ASSERT_TRUE(report.finished);
    EXPECT_LE(longestStall, kLongestStall * rolled) << "of " << rolled << " m";
    EXPECT_GE(fill, kFullAtTheFinish);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ProgressBarTest, testing::ValuesIn(LevelsWithAProgressBar()));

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

float NumberOr(const Json& line, std::string_view key, float otherwise) {
    const std::optional<Json> value = line.Find(key);
    return value ? value->Float() : otherwise;
}

// How a level file turns its course.
struct CourseShape {
    int corners = 0;
    // Sweeps of bends, pipe bends, climbs, drops and forks.
    int otherTurns = 0;
    // Along the main line: what each corner or sweep turns by, in degrees to the right, and "up" or "down"
    // where it climbs or drops. A course stretched has the same, and one mirrored the turns negated.
    std::vector<std::string> signature;
    std::vector<std::string> mirrored;
};

CourseShape ShapeOf(const Json& file) {
    using level_elements::PieceKind, level_elements::PieceShape;
    CourseShape shape;
    std::vector<Json> lines{file["pieces"]};
    if (const std::optional<Json> branches = file.Find("branches")) {
        for (const Json& branch : branches->Items()) {
            lines.push_back(branch);
            ++shape.otherTurns;
        }
    }
    for (const Json& line : lines) {
        const bool isMainLine = line.Place() == lines.front().Place();
        const auto note = [&](std::string step, std::string mirrored) {
            if (!isMainLine) return;
            shape.signature.push_back(std::move(step));
            shape.mirrored.push_back(std::move(mirrored));
        };
        const auto noteTurn = [&](float degrees) {
            note(fmt::format("{:+.0f}", degrees), fmt::format("{:+.0f}", -degrees));
        };
        // A run of bends the same way is one sweep.
        float sweep = 0;
        const auto endSweep = [&] {
            if (sweep == 0) return;
            ++shape.otherTurns;
            noteTurn(std::exchange(sweep, 0.f));
        };
        for (const Json& piece : line.Items()) {
            const PieceKind& kind = PieceKind::Named(piece["piece"]);
            const float bend = NumberOr(piece, "bend", 0);
            if (bend * sweep <= 0) endSweep();
            sweep += bend;
            if (const std::optional<Json> turn = piece.Find("turn")) {
                endSweep();
                ++(kind.shape == PieceShape::PipeBend ? shape.otherTurns : shape.corners);
                noteTurn(turn->Text() == "right" ? 90 : -90);
            }
            constexpr float kSmallestDrop = 1;
            const bool slopes = kind.shape == PieceShape::Slope || kind.shape == PieceShape::PipeSlope;
            if (slopes || NumberOr(piece, "drop", 0) >= kSmallestDrop) {
                ++shape.otherTurns;
                const std::string way = slopes && piece["rise"].Float() > 0 ? "up" : "down";
                note(way, way);
            }
        }
        endSweep();
    }
    return shape;
}

std::map<std::string, CourseShape> ShippedShapes() {
    std::map<std::string, CourseShape> shapes;
    for (const std::string& level : ShippedLevels())
        shapes[level] = ShapeOf(Json::Parse(*ReadFile(LevelsFolder() / level), level));
    return shapes;
}

TEST(CourseCatalogue, AtMostAThirdOfTheTurnsAreSquareCorners) {
    int corners = 0, turns = 0;
    for (const auto& [level, shape] : ShippedShapes()) {
        corners += shape.corners;
        turns += shape.corners + shape.otherTurns;
    }
    EXPECT_LE(3 * corners, turns) << corners << " corners of " << turns << " turns";
}

TEST(CourseCatalogue, NoCourseIsAnotherMirroredOrStretched) {
    // Too plain a course is like others without being a copy.
    constexpr size_t kFewestSteps = 3;
    const std::map<std::string, CourseShape> shapes = ShippedShapes();
    std::vector<std::string> copies;
    for (auto one = shapes.begin(); one != shapes.end(); ++one) {
        if (one->second.signature.size() < kFewestSteps) continue;
        for (auto other = std::next(one); other != shapes.end(); ++other) {
            const std::vector<std::string>& steps = other->second.signature;
            if (steps == one->second.signature || steps == one->second.mirrored)
                copies.push_back(
                    fmt::format("{} and {}: {}", one->first, other->first, fmt::join(steps, " ")));
        }
    }
    EXPECT_THAT(copies, testing::IsEmpty());
}

// The first levels teach on the safe side: they turn through bends rather than into a wall, the first three
// keep rails on both sides wherever the ball could fall, and later ones leave them off first close to where
// the ball would come back.
TEST(CourseCatalogue, TheFirstLevelsTeachSafely) {
    constexpr int kLevelsWithoutCorners = 5, kLevelsRailedThroughout = 3;
    constexpr float kFurthestFromARespawn = 20;
    for (const std::string& level : ShippedLevels()) {
        if (!level.starts_with("casual/")) continue;
        const int number = ParseNumber<int>(fs::path{level}.filename().string().substr(0, 2)).value_or(0);
        const Json file = Json::Parse(*ReadFile(LevelsFolder() / level), level);
        if (number <= kLevelsWithoutCorners) {
            EXPECT_EQ(ShapeOf(file).corners, 0) << level;
        }
        // From the last place where the ball comes back, along the main line.
        float respawn = 0, along = 0, width = 0;
        std::string rails = "none";
        for (const Json& piece : file["pieces"].Items()) {
            using level_elements::PieceKind, level_elements::PieceShape;
            const PieceKind& kind = PieceKind::Named(piece["piece"]);
            rails = piece.Find("rails") ? piece["rails"].Text() : rails;
            width = NumberOr(piece, "width", kind.width > 0 ? kind.width : width);
            const float length = NumberOr(piece, "length", piece.Find("turn") ? width : kind.length);
            // Ramps are short, and pipes hold the ball.
            const bool isOpen = kind.shape == PieceShape::Slab || kind.shape == PieceShape::Slope ||
                                kind.shape == PieceShape::Drum;
            if (isOpen && (!kind.takesRails || rails != "both")) {
                EXPECT_GT(number, kLevelsRailedThroughout) << piece.Place();
                EXPECT_LE(along + NumberOr(piece, "gap", 0) - respawn, kFurthestFromARespawn)
                    << piece.Place();
                break;
            }
            if (kind.name == "start") respawn = along + length / 2;
            if (const std::optional<Json> things = piece.Find("things")) {
                for (const Json& thing : things->Items()) {
                    if (thing["thing"].Text().starts_with("checkpoint"))
                        respawn = along + NumberOr(thing, "at", length / 2);
                }
            }
            along += length;
        }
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
