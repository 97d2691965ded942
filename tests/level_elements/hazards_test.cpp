/*
 * Bakes one element and the plank into a level, plays it with the real ball and checks what the
 * element does to the ball, when it acts and how it stands pauses and resets. Start does the
 * baking and notes when the level was ready; RunTo and ShotTimesUntil count from that moment, and
 * PutBall puts the ball where a case needs it. Some tests stay on the authoring stage and look at
 * the built pieces only. Two parameterised suites run the same checks over a table of rows.
 */
#include <fmt/format.h>

#include "engine/audio/audio_output.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/authoring_stage.h"
#include "gameplay/level/level_controller.h"
#include "level_elements/behaviours/launchers/brolvex.h"
#include "level_elements/behaviours/launchers/bullet_ball.h"
#include "level_elements/behaviours/platform_balance.h"
#include "level_elements/behaviours/push_object.h"
#include "level_elements/controllers/controller_platform_hinge.h"
#include "level_elements/controllers/launchers.h"
#include "level_elements/controllers/props.h"
#include "level_elements/controllers/rotors.h"
#include "level_elements/element_play_test.h"

namespace test {
namespace {

using namespace level_elements;
using gameplay::Game;
using testing::ElementsAre;
using testing::FloatNear;

// One element on the plank, whose floor lies at height 0, with the real ball.
class HazardTest : public ElementPlayTest {
protected:
    // For an open authoring stage. `keys` change the element's template.
    static Ref<Object> Author(AuthoringStage& stage, std::string_view kind, std::string_view keys) {
        // The comma before `keys` is fixed, so at least one JSON member has to be given.
        const Ref<Object> element = Place(fmt::format(R"({{"template": "elements/{}", {}}})", kind, keys));
        Settle(stage);
        return element;
    }
    static void Settle(AuthoringStage& stage) {
        for (int frame = 0; frame < 3; ++frame) stage.RunFrame();
    }

    // Runs until the level is ready.
    void Start(std::string_view kind, std::string_view keys) {
        // Declared outside the block because the baked level has to outlive the authoring stage,
        // which is closed before the game starts.
        std::unique_ptr<Object> level;
        {
            AuthoringStage stage;
            const Ref<Object> plank = Place(R"({"template": "levels/dev/plank", "name": "LEVEL"})");
            Author(stage, kind, keys);
            level = stage.Bake(*plank);
        }
        Play(*level);
        readyTime = Time::Now();
    }
    void PutBall(Vec3 position, Vec3 velocity = {}) {
        // The game holds the ball kinematic at first, and a velocity set then would have no
        // effect. A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return !Ball().rigidbody->IsKinematic(); }));
        Ball().rigidbody->SetPosition(position);
        Ball().rigidbody->SetVelocity(velocity);
        // Gives the ball the spin of rolling without slipping. Its radius is 0.5, so the spin is
        // twice the speed: 12 along z gives 24 about x.
        Ball().rigidbody->SetAngularVelocity(Cross(kUp, velocity) * 2.f);
    }
    // Up to that many seconds after the level was ready.
    void RunTo(double seconds) { RunSeconds(readyTime + seconds - Time::Now()); }
    void Pause(double seconds) {
        Game::Pause();
        RunSeconds(seconds);
        Game::Unpause(true);
    }
    std::vector<float> ShotTimesUntil(double seconds) {
        std::vector<float> times;
        // The sound of a shot is the signal for its time, so shots are noticed whichever element
        // fires them. Each call reports only the shots since the previous one, with times still
        // counted from readyTime.
        AudioOutput::clipStarted.Add(&listener, [&](const AudioClip& clip, float) {
            if (clip.Name() == "launcher_shot") times.push_back(static_cast<float>(Time::Now() - readyTime));
        });
        RunTo(seconds);
        // The handler writes into the local `times`, so it must be gone before the function
        // returns.
        AudioOutput::clipStarted.RemoveAll(&listener);
        return times;
    }

    static RigidBody& Body(std::string_view name) { return *FindObject(name)->Get<RigidBody>(); }
    static const Mesh& MeshOf(const Object& piece) { return *piece.Get<MeshRenderer>()->SharedMesh(); }

    double readyTime = 0;
};

TEST_F(HazardTest, BladesAreSpreadRoundTheHubAndThePanelsValuesAreClamped) {
    AuthoringStage stage;
    ControllerPropeller& propeller =
        *Author(stage, "propeller", R"("ControllerPropeller": {"width": 3, "bladeWidth": 2, "hubSize": 1})")
             ->Get<ControllerPropeller>();
    ASSERT_EQ(propeller.propellerBlades.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Object& blade = *propeller.propellerBlades[i];
        // The blade ends up 1 wide, like the hub, not the 2 asked for. Its length keeps the outer
        // corners on a circle of radius 1.5, half the width: √(1.5² - 0.5²) = 1.4142. Its centre
        // lies half that length from the hub, and the three are turned by 120 degrees each.
        EXPECT_THAT(blade.LocalScale(), IsNear({1, 1.4142f, 0.4f}));
        EXPECT_THAT(blade.Position(), IsNear(Euler(0, 0, 120.f * i) * kUp * 0.7071f));
    }

    PresetsPropeller& panel = PanelOf<PresetsPropeller>(*propeller.remoteControl);
    panel.bladesCount = 40;
    panel.startAngle = 30;
    Settle(stage);
    // The 40 blades asked for are cut to 36; the other two children are no blades.
    EXPECT_EQ(propeller.object.ChildCount(), 2 + 36);

    ControllerPropeller& copy = *Author(stage, "propeller", R"("name": "Copy")")->Get<ControllerPropeller>();
    copy.CopyFromRemoteControl(*propeller.remoteControl);
    Settle(stage);
    EXPECT_EQ(copy.propellerBlades.size(), 36);
    EXPECT_EQ(copy.height, 3);
    // The start angle isn't part of what is copied: the panel's 30 stays behind.
    EXPECT_EQ(copy.startAngle, 0);
}

TEST_F(HazardTest, TexturesKeepTheirDensityOnARollerAPlankAndACrate) {
    AuthoringStage stage;
    Author(stage, "roller", R"("ControllerRoller": {"width": 3, "length": 10})");
    const Mesh& drum = MeshOf(*FindObject("Drum"));
    // The drum's 10 m carry one repeat for each 3 m, spread about 0.5, so each end is 10 / 3 / 2 =
    // 10 / 6 away from it. v falls as y rises, hence the minus.
    for (const auto vertex : drum.Part(0))
        EXPECT_NEAR(drum.Uvs()[vertex].y, 0.5f - Sign(drum.Positions()[vertex].y) * 10 / 6, 1e-5f);

    Author(stage, "plank", R"("ControllerPlatformBalance": {"latime": 4, "lungime": 12})");
    const std::vector<Vec2>& plank = MeshOf(*FindObject("Board")).Uvs();
    // The texture repeats every 4 m: the width of 4 gives one repeat and the length of 12 three.
    EXPECT_EQ(plank[0], Vec2(0, -3));
    EXPECT_EQ(plank[2], Vec2(1, 0));
    EXPECT_EQ(plank[13], Vec2(1.5f, 1));
    EXPECT_EQ(plank[27], Vec2(-3, 1));

    Author(stage, "crate", R"("ControllerPushBox": {"width": 2, "length": 3})");
    // One repeat a metre, so the corners show the size of each face: 2 by 3, 2 by 1 and 3 by 1.
    EXPECT_THAT(MeshOf(*FindObject("Box")).Uvs(),
                testing::IsSupersetOf({Vec2{2, 3}, Vec2{2, 1}, Vec2{3, 1}}));
}

TEST_F(HazardTest, AGunsPanelKeepsItsShotsApartAndAMissingMarkerIsReported) {
    AuthoringStage stage;
    auto& gun = *Author(stage, "portal_gun", R"("ControllerBulletBallSpawner2":
        {"interval": 0, "intervalVariation": 1, "bulletSpeed": 0})")
                     ->Get<ControllerBulletBallSpawner2>();
    // An interval of 0 would mean endless shots in one frame, so it is raised to 0.1. The
    // variation is then cut to 0.04, less than half of that, so two neighbours can't swap places.
    EXPECT_FLOAT_EQ(gun.interval, 0.1f);
    EXPECT_FLOAT_EQ(gun.intervalVariation, 0.04f);
    EXPECT_FLOAT_EQ(gun.bulletSpeed, 0.1f);

    // With the marker gone, Setup has to fail with an error that names it.
    gun.receiver->DestroyNow();
    EXPECT_THAT(ErrorOf([&] { gun.Setup(); }), testing::HasSubstr("\"receiver\""));
}

TEST_F(HazardTest, ATrampolineThrowsTheBallAndKeepsItsSpeedAcrossThePad) {
    Start("trampoline", R"("position": [0, 0.0625, 10], "ControllerTrampoline": {"force": 20})");
    PutBall({0, 1, 10}, {3, -8, 1});
    ASSERT_TRUE(RunUntil([] { return BallVelocity().y > 0; }));
    // The `force` is the upward speed after the throw, whatever the ball came down with: -8
    // becomes 20. The sideways parts are left alone.
    EXPECT_NEAR(BallVelocity().y, 20, 0.01f);
    EXPECT_NEAR(BallVelocity().x, 3, 0.2f);
    EXPECT_NEAR(BallVelocity().z, 1, 0.1f);

    const Object& top = *FindObject("TrampolineTop");
    RunFrames(3);
    EXPECT_GT(top.Position().y, 0.25f);
    PutBall({0, 2, 10});
    RunFrames(2);
    // The ball comes down on the pad again shortly after the first throw; half a second later the
    // top must be back at 0.0625, its place at rest, without a remaining offset.
    PutBall({0, 0.6f, 10});
    RunSeconds(0.5);
    EXPECT_NEAR(top.Position().y, 0.0625f, 1e-4f);
}

TEST_F(HazardTest, ACrateIsShovedKeepsItsSpeedThroughAPauseAndComesBackFromAFall) {
    Start("crate",
          R"("position": [0, 0.5, 10], "ControllerPushBox": {"width": 2, "length": 3, "density": 3})");
    RigidBody& crate = Body("Box");
    // 2 wide, 3 long and 1 high at a density of 3 make 18.
    EXPECT_EQ(crate.mass, 18);
    PutBall({0, 0.5f, 7}, {0, 0, 12});
    ASSERT_TRUE(RunUntil([&] { return crate.Velocity().z > 1; }));
    const Vec3 velocity = crate.Velocity();
    Pause(1);
    // Read before another step runs, so it shows that the speed from before the pause is given
    // back, not regained from the ball.
    EXPECT_THAT(crate.Velocity(), IsNear(velocity));

    // The ball is taken away first, so that it can't push the crate when that returns.
    PutBall({0, 0.5f, 0});
    crate.SetPosition({9, -400, 10});
    RunFrames(2);
    EXPECT_FALSE(crate.object.Get<MeshRenderer>()->IsEnabled());
    // A restart from the pause menu.
    Game::Pause();
    // The reset comes while the game is still paused, so the crate must return to its start
    // without bringing back the speed kept for the pause.
    Game::ResetLevel();
    Game::Unpause(true);
    RunSeconds(1);
    EXPECT_TRUE(crate.object.Get<MeshRenderer>()->IsEnabled());
    EXPECT_THAT(crate.Position(), IsNear({0, 0.5f, 10}, 0.01f));
}

TEST_F(HazardTest, AFlapStandsUntilTheBallPushesItOverAndRisesAgainAtAReset) {
    Start("flap",
          R"("position": [0, -0.25, 10], "ControllerPlatformHinge": {"width": 2, "platformLenght": 4})");
    FindObject("Floor")->SetPosition({0, -0.25f, 9.75f - 42});  // it ends at the flap
    RigidBody& flap = Body("Platform Hinge");
    EXPECT_EQ(flap.mass, 8);
    EXPECT_EQ(flap.maxAngularVelocity, 3.125f);
    EXPECT_NEAR(FindObject("KnuckleRight")->Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(FindObject("Platform Hinge Base")->LocalScale().x, 2.4286f, 1e-4f);

    // The second round starts from the reset, which has to raise the fallen flap again for it to
    // pass.
    for (int round = 0; round < 2; ++round) {
        // Twenty seconds without a touch show that the flap neither tips by itself nor creeps.
        RunSeconds(20);
        EXPECT_LT(Angle(flap.object.Up(), kUp), 3);
        PutBall({0, 0.5f, 7}, {0, 0, 5});
        // A standing flap's up direction points upwards; a negative y means that it has come down
        // past the horizontal.
        ASSERT_TRUE(RunUntil([&] { return flap.object.Up().y < 0; }, 4));
        EXPECT_THAT(flap.Position(), IsNear({0, -0.25f, 12.25f}, 0.2f));
        Game::ResetLevel();
    }
}

TEST_F(HazardTest, APlankTiltsUnderTheBallUpToItsLimitAndLevelsOutAfterwards) {
    Start("plank", R"("position": [9, 0, 10])");
    const Object& plank = *FindObject("Platform Balance");
    PutBall({9, 0.75f, 13.f});
    const HingeJoint& hinge = *plank.Get<HingeJoint>();
    ASSERT_TRUE(RunUntil([&] { return hinge.Angle() > 7.5f; }, 2));
    EXPECT_FALSE(hinge.useMotor);
    RunFrames(5);
    EXPECT_LT(hinge.Angle(), 8.3f);

    PutBall({0, 0.5f, 0});
    // The motor that levels the plank isn't started at the moment the ball leaves but between 0.15
    // and 0.3 s later, so a ball that only hops doesn't set it off.
    RunSeconds(0.15);
    EXPECT_FALSE(hinge.useMotor);
    RunSeconds(0.15);
    EXPECT_TRUE(hinge.useMotor);
    EXPECT_EQ(hinge.motorForce, 20);
    RunSeconds(8);
    EXPECT_LT(std::abs(hinge.Angle()), 1);
}

TEST_F(HazardTest, AYoyoWaitsOutItsDelayAndTurnsBackJustPastItsLimits) {
    Start("roller", R"("position": [9, 0, 10],
        "ControllerRoller": {"yoyoLoop": true, "rotationSpeed": 10, "startDelay": 2})");
    const Quat start = Body("Roller").Rotation();
    // After the delay of 2 s the roller turns 10 degrees a second: 10 at 3 s and 15 at 3.5 s,
    // where it turns back. It passes 0 at 5 s, reaches -15 at 6.5 s and is at 0 again at 8 s.
    const std::pair<float, float> timetable[] = {{1.9f, 0}, {3, 10}, {3.5f, 15}, {5, 0}, {6.5f, -15}, {8, 0}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [seconds, angle] : timetable) {
            RunTo(seconds);
            EXPECT_LT(Angle(Body("Roller").Rotation(), AngleAxis(angle, -kForward) * start), 1) << seconds;
        }
        // One more second takes the roller away from 0, so the reset has a real turn to undo.
        RunSeconds(1);
        Game::ResetLevel();
        // The timetable starts anew with the reset, its delay included, so times are counted from
        // here in the second round.
        readyTime = Time::Now();
    }
}

TEST_F(HazardTest, APathPlatformThatStartsBackwardsWaitsAtItsLastPointFirst) {
    Start("path_platform",
          R"("position": [9, 0, 10], "rotation": [0, 90, 0], "overrides": {"Deck": {"MovingPlatform":
        {"startDelay": 1, "startDirection": -1, "forwardPause": 1, "backwardsPause": 2}}})");
    // At 1.8 s the deck still stands at z 7 although the delay is only 1 s, as a pause at that
    // point follows. It stands at 13 both at 4.6 and at 6.3 s, longer than the forwardPause of 1,
    // so the backwardsPause of 2 applies there.
    const std::pair<float, float> timetable[] = {{1.8f, 7}, {4.6f, 13}, {6.3f, 13}, {9.1f, 7}};
    for (const auto& [seconds, z] : timetable) {
        RunTo(seconds);
        EXPECT_THAT(Body("Deck").Position(), IsNear({9, 0, z}, 0.02f)) << seconds;
    }
}

TEST_F(HazardTest, AHammerSwingsAcrossTheTrackAtAnyHeading) {
    Start("hammer", R"("position": [9, 0, 10], "rotation": [0, 90, 0])");
    RunTo(2.2);
    // The swing of 65 degrees is added to the heading of 90, not measured against the world's
    // axes.
    EXPECT_LT(Angle(Body("Mallet").Rotation(), Euler(0, 90, 65)), 0.2f);
}

// `speed` is in effect the largest angle to either side, in degrees, and `duration` the seconds
// from the middle to it.
struct Swing {
    float speed, duration;
};
class PendulumTest : public HazardTest, public testing::WithParamInterface<Swing> {};

TEST_P(PendulumTest, SwingsBetweenItsLimitsWithoutAJumpInTheTimeItsDurationSays) {
    const auto [speed, duration] = GetParam();
    Start("pendulum", fmt::format(R"("position": [9, 0, 10], "overrides": {{"Bob": {{"ObstaclePendulum":
              {{"speed": {}, "duration": {}}}}}}})",
                                  speed, duration));
    // Euler angles may come back as 330 where -30 is meant; DeltaAngle turns them into a signed
    // angle about 0.
    const auto angle = [] { return DeltaAngle(0, ToEuler(Body("Bob").Rotation()).z); };
    // A quarter of the swing covers the whole angle in the duration.
    const float mostInAStep = speed / duration * Time::FixedDelta() + 0.01f;
    std::vector<std::pair<double, float>> swing{{Time::Now(), angle()}};
    // Five durations at 60 frames a second. A swing that first goes up is lowest after three
    // durations and highest again after five, so anything shorter could miss the second extreme.
    for (int frame = 0; frame < 60 * 5 * duration; ++frame) {
        RunFrames();
        // The allowance is that of a constant speed: 30 degrees in 1 s at 0.02 s a step are 0.6,
        // plus 0.01. A jump at a turning point or at the start of a new swing would exceed it.
        ASSERT_NEAR(angle(), swing.back().second, mostInAStep) << frame;
        swing.emplace_back(Time::Now(), angle());
    }
    const auto byAngle = [](auto& a, auto& b) { return a.second < b.second; };
    const auto lowest = std::ranges::min_element(swing, byAngle);
    // The search starts at the lowest point, so the two extremes are half a period, two durations,
    // apart.
    const auto highest = std::ranges::max_element(lowest, swing.end(), byAngle);
    EXPECT_NEAR(lowest->second, -speed, 0.01f);
    EXPECT_NEAR(highest->second, speed, 0.01f);
    EXPECT_NEAR(highest->first - lowest->first, 2 * duration, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Durations, PendulumTest,
                         testing::Values(Swing{30, 1}, Swing{45, 2}, Swing{20, 0.5f}));

// Shots fall on frames and fixed steps, so their times can't match the timetable exactly.
testing::Matcher<float> At(float seconds) {
    return FloatNear(seconds, 0.07f);
}

TEST_F(HazardTest, APortalGunFiresAsItsDelayEndsAndStartsOverAtAReset) {
    Start("portal_gun",
          R"("position": [9, 0, 10], "ControllerBulletBallSpawner2": {"delay": 2, "interval": 1})");
    EXPECT_THAT(ShotTimesUntil(4.5), ElementsAre(At(2), At(3), At(4)));
    EXPECT_THAT(FindComponent<BulletBall>()->object.LocalScale(), IsNear(Vec3{0.8f}));
    Game::ResetLevel();
    RunFrames();
    EXPECT_FALSE(FindComponent<BulletBall>());
    // The reset at 4.5 s starts the delay of 2 s over, which puts the next shot at 6.5. Without
    // that there would have been shots at 5, 6 and 7.
    EXPECT_THAT(ShotTimesUntil(7), ElementsAre(At(6.5f)));
}

TEST_F(HazardTest, ACannonFiresAnIntervalLaterIgnoresAResetAndItsBulletsShrinkAway) {
    Start("cannon", R"("position": [9, 0, 0], "ControllerBulletBallSpawner": {"delay": 2, "interval": 1})");
    // Unlike the portal gun, the cannon waits for its delay and then a whole interval: 2 + 1 = 3.
    EXPECT_THAT(ShotTimesUntil(5.1), ElementsAre(At(3), At(4), At(5)));
    const Object& oldest = FindComponent<BulletBall>()->object;
    // Over its last 3 m a bullet shrinks in proportion to the way left, from 0.8 at z 9 to nothing
    // at z 12.
    EXPECT_NEAR(oldest.LocalScale().x, 0.8f * (12 - oldest.Position().z) / 3, 0.04f);
    Game::ResetLevel();
    // The shot at 6 is the next one on the old timetable, so the reset hasn't moved it.
    EXPECT_THAT(ShotTimesUntil(6.5), ElementsAre(At(6)));
}

TEST_F(HazardTest, JitterNeverMovesADroppersGrid) {
    Start("dropper",
          R"("position": [9, 0, 10], "ControllerBrolvexSpawner": {"interval": 1, "intervalVariation": 0.4})");
    const std::vector<float> times = ShotTimesUntil(40.5);
    // Shot k falls within 0.4 of second k. The shot for 40 comes by 40.4 and the one for 41 not
    // before 40.6, so 40.5 separates them and the count is exact.
    ASSERT_EQ(times.size(), 41);
    float widest = 0;
    // Each shot is measured against its own second. If the variation added up from shot to shot,
    // the distance would grow well beyond 0.4 over 41 shots.
    for (size_t k = 0; k < times.size(); ++k) widest = std::max(widest, std::abs(times[k] - k));
    EXPECT_THAT(widest, FloatNear(0.38f, 0.09f));
}

TEST_F(HazardTest, ABulletWithNoWayToGoIsGoneAtOnce) {
    Start("portal_gun", R"("position": [9, 0, 10], "ControllerBulletBallSpawner2": {"bulletRange": 1})");
    // The shot itself does happen and is heard; only its bullet has no range left to fly.
    EXPECT_THAT(ShotTimesUntil(0.2), testing::SizeIs(1));
    EXPECT_FALSE(FindComponent<BulletBall>());
}

TEST_F(HazardTest, EveryObstacleRunsFromALevelFileAndACopyThatIsNeverPlacedStaysPut) {
    Template{"levels/dev/obstacles"}.Instantiate()->SetName("LEVEL");
    PlaceGame();
    RunSeconds(1);
    // This copy is added after the game was placed and lies 500 m away, outside LEVEL, so it never
    // gets started. Its crate must not move and its launchers must not fire, not even after a
    // reset.
    const Ref<Object> copy = Template{"levels/dev/obstacles"}.Instantiate({500, 0, 0}, {});
    const Object& crate = *copy->GetInChildren<ControllerPushBox>()->box;
    const Vec3 cratePlace = crate.Position();
    RunSeconds(20);
    Game::ResetLevel();
    RunSeconds(20);
    EXPECT_THAT(crate.Position(), IsNear(cratePlace));
    EXPECT_FALSE(copy->GetInChildren<Projectile>());

    // By now launchers have been firing for over 40 s, so bullets vanish as fast as new ones come.
    // The slack of 2 is for the moment at which the count is taken.
    const int objects = World::Current().ObjectCount();
    RunSeconds(30);
    EXPECT_LE(World::Current().ObjectCount(), objects + 2);
    EXPECT_LT(Angle(FindObject("Platform Hinge")->Up(), kUp), 3);
}

// A ball that is left lying in an element's way.
struct Encounter {
    std::string kind;
    std::string keys;
    Vec3 ball;
    // It ends up at least this far from there, along this direction.
    Vec3 displacement;
    // Whether a world reset puts it back as it was when the level was ready.
    bool returns = false;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing row would
// be printed as raw bytes.
void PrintTo(const Encounter& encounter, std::ostream* out) {
    *out << encounter.kind;
}

class EncounterTest : public HazardTest, public testing::WithParamInterface<Encounter> {};

TEST_P(EncounterTest, MovesTheBallFreezesInAPauseDoesNotGrowAndMayStartOver) {
    const auto& [kind, keys, start, displacement, returns] = GetParam();
    Start(kind, keys);
    // Taken before the ball is put down, as a reset is compared with this state.
    const std::vector<Mat4> ready = Poses();
    PutBall(start);
    // The way is measured along the given direction only: {3, 0, 0} asks for more than 3 m towards
    // +x, whatever the ball does in y and z.
    EXPECT_TRUE(RunUntilDisplaced(start, displacement));
    PutBall({0, 0.5f, 0});
    ExpectStillInAPause(true, 1);

    RunSeconds(15);
    // The first 15 s let launchers reach their usual number of bullets; only growth after that
    // would be a leak.
    const int objects = World::Current().ObjectCount();
    RunSeconds(30);
    EXPECT_LE(World::Current().ObjectCount(), objects + 1);
    // Asked only of the rows marked for it. Elements such as the cannon carry on through a reset
    // and would differ from the start.
    if (returns) ExpectResetTo(ready);
}

// Left of the track and turned to face across it, so that shots push the ball towards +x.
const std::string kBesideTheTrack = R"("position": [-2.7, 0.55, 10], "rotation": [0, 90, 0])";
const Encounter kEncounters[] = {
    {"hammer", R"("position": [0, 2.5, 10])", {0, 0.5f, 10}, {3, 0, 0}},
    {"pendulum", R"("position": [0, 2.5, 10])", {0, 0.5f, 10}, {-2, 0, 0}},
    {"spinner", R"("position": [0, 0.6, 10])", {0, 0.5f, 11.3f}, {1, 0, 0}},
    {"propeller", R"("position": [0, 3, 10])", {0, 0.5f, 10}, {-2, 0, 0}, true},
    {"cannon", kBesideTheTrack, {0, 0.5f, 10}, {3, 0, 0}},
    {"dropper", kBesideTheTrack, {0, 0.5f, 10}, {1, 0, 0}},
    {"spawner", kBesideTheTrack, {0, 0.5f, 10}, {2, 0, 0}},
    {"portal_gun", R"("position": [0, 0.5, 10], "rotation": [0, 90, 0])", {0, 0.5f, 10.3f}, {0, 0, 1}},
    {"roller", R"("position": [9, -2, 10])", {9, 0.5f, 10}, {2, -2, 0}, true},
    {"turntable", R"("position": [9, -0.25, 10])", {9, 0.5f, 12}, {1, 0, 0}},
    {"swing_platform", R"("position": [9, -0.25, 10])", {9, 0.5f, 10}, {2, 0, 0}},
    {"path_platform", R"("position": [9, -0.25, 10])", {6, 0.5f, 10}, {0.5f, 0, 0}},
    {"plank",
     R"("position": [9, -0.25, 10], "ControllerPlatformBalance": {"autoMovement": true})",
     {9, 0.5f, 10},
     {0, 0, 1},
     true},
};
// The kind becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Hazards, EncounterTest, testing::ValuesIn(kEncounters),
                         [](const auto& row) { return row.param.kind; });

}  // namespace
}  // namespace test
