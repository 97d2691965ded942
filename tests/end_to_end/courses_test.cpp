#include <sys/wait.h>
#include <unistd.h>

#include "drive/pilot/level_trial.h"
#include "drive/pilot/pilot.h"
#include "engine/core/application.h"
#include "engine/core/asset_files.h"
#include "framework/events/global_event_manager.h"
#include "game_support/game_test.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/camera/orbit_camera.h"
#include "gameplay/config_params.h"
#include "gameplay/game.h"
#include "gameplay/game_global_objects.h"
#include "level_elements/level_file/element_kinds.h"
#include "level_elements/level_file/level_route.h"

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

// A piece's footprint seen from above, a little inside its edges, and the heights of its top.
struct Footprint {
    explicit Footprint(const level_elements::RoutePiece& piece) : center(piece.center.x, piece.center.z) {
        constexpr float kInset = 0.25f;
        const Vec3 across = piece.heading * kRight, along = piece.heading * kForward;
        axes = {Normalized(Vec2{across.x, across.z}), Normalized(Vec2{along.x, along.z})};
        halves = {piece.size.x / 2 - kInset, Length(Vec2{along.x, along.z}) * piece.size.z / 2 - kInset};
        for (const Vec3& point : piece.points) {
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
    }

    // Half its extent along this direction.
    float Reach(Vec2 direction) const {
        return halves[0] * std::abs(glm::dot(axes[0], direction)) +
               halves[1] * std::abs(glm::dot(axes[1], direction));
    }

    bool Overlaps(const Footprint& other) const {
        for (const Vec2& axis : {axes[0], axes[1], other.axes[0], other.axes[1]}) {
            if (std::abs(glm::dot(other.center - center, axis)) >= Reach(axis) + other.Reach(axis))
                return false;
        }
        return true;
    }

    Vec2 center;
    std::array<Vec2, 2> axes;
    std::array<float, 2> halves;
    float low = INFINITY, high = -INFINITY;
};

// A course may pass over or under itself with room for the ball and the camera, never through itself: where
// it did, the finish came round onto the start and a level was won in two seconds.
TEST_P(CourseTest, TheCourseNeverRunsIntoItself) {
    constexpr int kNeighbours = 4;   // a sweep's pieces share their inner edges with the next few
    constexpr float kClearance = 4;  // m between the tops of pieces that cross
    Load(GetParam());
    ASSERT_TRUE(
        driver->WaitUntil([] { return Game::ballActive() && Game::GetInstance()->CurrentLevel(); }, 5));
    const std::vector<level_elements::RoutePiece>& line =
        Game::GetInstance()->CurrentLevel()->Get<level_elements::LevelRoute>()->mainLine;
    std::vector<Footprint> footprints;
    for (const level_elements::RoutePiece& piece : line) footprints.emplace_back(piece);
    for (size_t first = 0; first < line.size(); ++first) {
        for (size_t second = first + kNeighbours; second < line.size(); ++second) {
            const Footprint &a = footprints[first], &b = footprints[second];
            const float apart = std::max(b.low - a.high, a.low - b.high);
            EXPECT_FALSE(a.Overlaps(b) && apart < kClearance)
                << "piece " << first << " (" << line[first].kind << ") and piece " << second << " ("
                << line[second].kind << ") are " << apart << " m apart in height";
        }
    }
}

TEST_P(CourseTest, TheBallRestsAtEveryCheckpoint) {
    Load(GetParam());
    ASSERT_TRUE(driver->WaitUntil([] { return Game::ballActive(); }, 5));
    EXPECT_THAT(drive::FindUnsafeCheckpoints(*driver), testing::IsEmpty());
}

// The straights of the main line where the ball rolls on fixed ground, long enough to brake on, and where
// nothing swings or shoots at it.
class Straights {
public:
    Straights() : level(*Game::GetInstance()->CurrentLevel()) {
        constexpr std::string_view kKinds[] = {"floor", "bumps", "slope", "pipe", "pipe_slope"};
        constexpr std::string_view kMovers[] = {"push_ball", "propeller", "spinner", "hammer",    "pendulum",
                                                "cannon",    "dropper",   "spawner", "portal_gun"};
        constexpr float kShortest = 6;
        for (const level_elements::RoutePiece& piece : level.Get<level_elements::LevelRoute>()->mainLine) {
            const bool isSafe = std::ranges::none_of(
                piece.things, [&](const auto& thing) { return std::ranges::count(kMovers, thing.kind) > 0; });
            if (std::ranges::count(kKinds, piece.kind) > 0 && isSafe && piece.points.size() == 2 &&
                Distance(piece.points.front(), piece.points.back()) >= kShortest)
                pieces.push_back(&piece);
        }
    }

    int Count() const { return static_cast<int>(pieces.size()); }
    const level_elements::RoutePiece& Piece(int straight) const { return *pieces[straight]; }
    // The way on along the straight where the ball rolls, if it rolls on that one, and past the share of its
    // length.
    std::optional<Vec3> OnwardAt(int straight, Vec3 ball, float share = 0) const {
        constexpr float kBallRadius = 0.5f;
        const level_elements::RoutePiece& piece = *pieces[straight];
        const Vec3 entry = piece.points.front(), exit = piece.points.back();
        const Vec3 along = Normalized(exit - entry), offset = level.InverseTransformPoint(ball) - entry;
        const float length = Distance(entry, exit), done = Dot(offset, along);
        const Vec3 aside = offset - along * done;
        if (done < share * length || done > length || std::abs(aside.y - kBallRadius) > 1 ||
            Length(Horizontal(aside)) > piece.size.x / 2)
            return std::nullopt;
        return Normalized(Horizontal(level.TransformDirection(along)));
    }
    std::optional<Vec3> OnwardAt(Vec3 ball) const {
        for (int straight = 0; straight < Count(); ++straight) {
            if (const std::optional<Vec3> onward = OnwardAt(straight, ball)) return onward;
        }
        return std::nullopt;
    }

private:
    const Object& level;
    std::vector<const level_elements::RoutePiece*> pieces;
};

enum class Outcome { onward, backward, untried };

// Brakes till the ball rolls back, and then swipes up, as a player would. Untried where the ball has left the
// straights by then, for a corner, the air or a fall.
Outcome BrakeAndGoOn(drive::Driver& driver, const Straights& straights, Vec3 onward) {
    constexpr float kRollingBack = 1;  // m/s
    constexpr int kMostBrakes = 16;
    const Vec2 upper{0.5f, 0.62f}, lower{0.5f, 0.38f};
    const RigidBody& ball = *gameplay::BallBehaviour::GetInstance()->rigidbody;
    int deaths = 0;
    Entity watch;
    Game::WillDieEvent.Add(&watch, [&] { ++deaths; });
    for (int brake = 0; brake < kMostBrakes && Dot(ball.Velocity(), onward) > -kRollingBack; ++brake) {
        driver.Swipe(upper, lower, 0.1);
        driver.Wait(0.15);
    }
    // The player sees it roll back, and reacts.
    driver.Wait(0.4);
    const std::optional<Vec3> way = straights.OnwardAt(ball.Position());
    if (!way || deaths > 0 || Game::ballAirborne()) return Outcome::untried;
    const Vec3 before = ball.Velocity();
    driver.Swipe(lower, upper, 0.1);
    return Dot(Normalized(Horizontal(ball.Velocity() - before)), *way) > 0.7f ? Outcome::onward
                                                                              : Outcome::backward;
}

// Wherever a player brakes on a straight till the ball rolls back, an upward swipe must still push it on: the
// view may not turn round with the ball. It is tried once past the middle of each straight that the pilot
// rolls along, from just where the pilot is, in a process of its own.
TEST_P(CourseTest, AfterBrakingTillTheBallRollsBackAnUpwardSwipePushesItOn) {
    Load(GetParam());
    ASSERT_TRUE(
        driver->WaitUntil([] { return Game::ballActive() && Game::GetInstance()->CurrentLevel(); }, 5));
    const Straights straights;
    std::vector<bool> passed(straights.Count());
    std::vector<double> backwards;
    int tried = 0;
    const Object& ball = gameplay::BallBehaviour::GetInstance()->object;
    drive::RunPilot(*driver, {.mostDeaths = 1, .onFrame = [&](double seconds) {
                                  for (int straight = 0; straight < straights.Count(); ++straight) {
                                      const std::optional<Vec3> onward =
                                          straights.OnwardAt(straight, ball.Position(), 0.5f);
                                      if (passed[straight] || !onward) continue;
                                      passed[straight] = true;
                                      std::fflush(nullptr);
                                      const pid_t child = fork();
                                      if (child == 0)
                                          _exit(static_cast<int>(BrakeAndGoOn(*driver, straights, *onward)));
                                      int status = -1;
                                      ASSERT_EQ(waitpid(child, &status, 0), child);
                                      ASSERT_TRUE(WIFEXITED(status));
                                      const auto outcome = static_cast<Outcome>(WEXITSTATUS(status));
                                      tried += outcome != Outcome::untried;
                                      if (outcome == Outcome::backward) backwards.push_back(seconds);
                                  }
                              }});
    EXPECT_THAT(backwards, testing::IsEmpty()) << "times when a swipe up pushed the ball back, of " << tried;
    fmt::print("MOMENTS {} {} {}\n", GetParam(), tried, backwards.size());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CourseTest, testing::ValuesIn(ShippedLevels()));

// How far the camera turns while a ball, braked just past the joint of two straights that lie in line, rolls
// back over the joint onto the one before, in degrees. None where it doesn't get there.
std::optional<float> SwingRollingBack(drive::Driver& driver, const Straights& straights, int straight,
                                      Vec3 onward) {
    constexpr float kRollingBack = 1;  // m/s
    constexpr int kMostBrakes = 16;
    constexpr double kLongest = 8, kOnTheOneBefore = 1.5;  // s
    const Vec2 upper{0.5f, 0.62f}, lower{0.5f, 0.38f};
    const RigidBody& ball = *gameplay::BallBehaviour::GetInstance()->rigidbody;
    const gameplay::OrbitCamera& view = *gameplay::OrbitCamera::GetInstance();
    for (int brake = 0; brake < kMostBrakes && Dot(ball.Velocity(), onward) > -kRollingBack; ++brake) {
        driver.Swipe(upper, lower, 0.1);
        driver.Wait(0.15);
    }
    // In a view, the camera looks along the straights; out of one, it turns round after the ball.
    const float onwardYaw = Degrees(std::atan2(onward.x, onward.z));
    const auto away = [&] {
        return std::abs(std::remainder(view.currentAngleHorizontal - onwardYaw, 360.f));
    };
    const float start = away();
    float most = start;
    double back = 0;
    bool isInLine = true;
    driver.WaitUntil(
        [&] {
            most = std::max(most, away());
            const std::optional<Vec3> way = straights.OnwardAt(ball.Position());
            isInLine = way && Dot(*way, onward) > 0.999f && !Game::ballAirborne();
            if (!straights.OnwardAt(straight, ball.Position())) back += Time::Delta();
            return !isInLine || back > kOnTheOneBefore;
        },
        kLongest);
    if (!isInLine || back < kOnTheOneBefore) return std::nullopt;
    return most - start;
}

class RollBackTest : public LevelTest, public testing::WithParamInterface<std::string> {};

// A ball braked just past a joint till it rolls back over it, onto a straight or down to a slope's foot, is
// still seen from behind: the view holds within a few degrees. It is tried at each straight of the pilot's
// line that begins in line with the one before, from where the pilot is, in a process of its own.
TEST_P(RollBackTest, TheViewHoldsWhileABrakedBallRollsBackOverAJoint) {
    // A frame's turn, 5 degrees at the most, where the ball ends a step between two views.
    constexpr float kMostSwing = 6;
    constexpr float kPast = 0.6f;  // m
    Load(GetParam());
    ASSERT_TRUE(
        driver->WaitUntil([] { return Game::ballActive() && Game::GetInstance()->CurrentLevel(); }, 5));
    const Straights straights;
    std::vector<bool> passed(straights.Count());
    std::vector<float> swings;
    const Object& ball = gameplay::BallBehaviour::GetInstance()->object;
    drive::RunPilot(*driver, {.mostDeaths = 1, .onFrame = [&](double) {
                                  for (int straight = 1; straight < straights.Count(); ++straight) {
                                      const level_elements::RoutePiece& piece = straights.Piece(straight);
                                      const float share =
                                          kPast / Distance(piece.points.front(), piece.points.back());
                                      const std::optional<Vec3> onward =
                                          straights.OnwardAt(straight, ball.Position(), share);
                                      if (passed[straight] || !onward) continue;
                                      passed[straight] = true;
                                      int pipe[2];
                                      ASSERT_EQ(pipe2(pipe, 0), 0);
                                      std::fflush(nullptr);
                                      const pid_t child = fork();
                                      if (child == 0) {
                                          const std::optional<float> swing =
                                              SwingRollingBack(*driver, straights, straight, *onward);
                                          const float sent = swing.value_or(-1);
                                          std::fflush(nullptr);
                                          _exit(write(pipe[1], &sent, sizeof sent) == sizeof sent ? 0 : 1);
                                      }
                                      close(pipe[1]);
                                      float swing = -1;
                                      const bool isRead = read(pipe[0], &swing, sizeof swing) == sizeof swing;
                                      close(pipe[0]);
                                      int status = -1;
                                      ASSERT_EQ(waitpid(child, &status, 0), child);
                                      ASSERT_TRUE(isRead && WIFEXITED(status) && WEXITSTATUS(status) == 0);
                                      if (swing < 0) continue;
                                      swings.push_back(swing);
                                      fmt::print("SWING {} {} {} {:.1f}\n", GetParam(), piece.kind,
                                                 straights.Piece(straight - 1).kind, swing);
                                  }
                              }});
    EXPECT_THAT(swings, testing::Each(testing::Le(kMostSwing)));
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, RollBackTest,
                         testing::Values("casual/01.level.json", "casual/02.level.json",
                                         "casual/03.level.json", "casual/05.level.json",
                                         "arena/Level.05/Level.05.level.json",
                                         "arena/Level.09/Level.09.level.json"));

// Ends the pilot's run where a test takes over.
struct TakenOver {};

class CornerTest : public LevelTest, public testing::WithParamInterface<std::string> {};

// Wherever a player brakes in a corner till the ball rolls back, the view must neither turn round with it nor
// tip: a swipe up then pushes the ball on, not back the way it came, and the camera looks level. A ball that
// has rolled back out of the corner may be pushed along the way in, or still be seen from aside while the
// view swings back to it. It is tried in each of the first corners along the pilot's line, from where the
// pilot is at the corner's middle.
TEST_P(CornerTest, AfterBrakingInACornerTillTheBallRollsBackAnUpwardSwipePushesItOnRoundIt) {
    constexpr int kCorners = 3;
    constexpr float kMostTilt = 3;
    const Vec2 upper{0.5f, 0.62f}, lower{0.5f, 0.38f};
    for (int corner = 0; corner < kCorners; ++corner) {
        driver.reset();
        Load(GetParam());
        ASSERT_TRUE(
            driver->WaitUntil([] { return Game::ballActive() && Game::GetInstance()->CurrentLevel(); }, 5));
        const Object& level = *Game::GetInstance()->CurrentLevel();
        const RigidBody& ball = *gameplay::BallBehaviour::GetInstance()->rigidbody;
        const gameplay::OrbitCamera& view = *gameplay::OrbitCamera::GetInstance();
        int passed = 0;
        const level_elements::RoutePiece* last = nullptr;
        const auto atTheMiddle = [&]() -> const level_elements::RoutePiece* {
            const Vec3 at = level.InverseTransformPoint(ball.Position());
            for (const level_elements::RoutePiece& piece :
                 level.Get<level_elements::LevelRoute>()->mainLine) {
                if (piece.kind == "floor" && piece.points.size() == 3 && &piece != last &&
                    Distance(Horizontal(at), Horizontal(piece.points[1])) < 1.2f &&
                    std::abs(at.y - piece.points[1].y - 0.5f) < 0.6f)
                    return &piece;
            }
            return nullptr;
        };
        try {
            drive::RunPilot(*driver, {.mostDeaths = 1, .onFrame = [&](double) {
                                          const level_elements::RoutePiece* piece = atTheMiddle();
                                          if (!piece) return;
                                          last = piece;
                                          if (passed++ == corner) throw TakenOver{};
                                      }});
        } catch (const TakenOver&) {
        }
        if (passed <= corner) break;
        const std::vector<Vec3>& points = last->points;
        const Vec3 in = Normalized(Horizontal(level.TransformDirection(points[1] - points[0]))),
                   out = Normalized(Horizontal(level.TransformDirection(points[2] - points[1])));
        for (int brake = 0; brake < 16 && Dot(ball.Velocity(), in) > -1; ++brake) {
            driver->Swipe(upper, lower, 0.1);
            driver->Wait(0.15);
        }
        // The player sees it roll back, and reacts.
        driver->Wait(0.4);
        if (Game::ballAirborne() || Game::gameState != GameState::Playing) continue;
        EXPECT_NEAR(view.currentAngleVertical, gameplay::ConfigParams::camAngleVertical, kMostTilt) << corner;
        const Vec3 before = ball.Velocity();
        driver->Swipe(lower, upper, 0.1);
        EXPECT_GT(Dot(Normalized(Horizontal(ball.Velocity() - before)), Normalized(in + out)), 0)
            << "corner " << corner;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, CornerTest,
                         testing::Values("casual/01.level.json", "casual/02.level.json",
                                         "casual/03.level.json", "casual/04.level.json",
                                         "casual/05.level.json", "arena/Level.05/Level.05.level.json",
                                         "arena/Level.09/Level.09.level.json"));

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
