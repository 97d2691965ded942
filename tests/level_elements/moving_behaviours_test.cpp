/*
 * Plays short levels in which a kinematic slab takes the place of the plank's floor, and checks
 * how the slab behaves as a belt, a moving platform and a fading platform. The fixture builds the
 * level from JSON, and each test adds the behaviour it needs to the slab. Timing is then counted
 * in physics steps of 0.02 s, so that positions, colours and colliders can be compared at an exact
 * step. Pauses and level resets are put between the counts to show what they stop, keep or start
 * over.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "game_support/play_test.h"
#include "level_elements/behaviours/platform_mobile.h"
#include "level_elements/behaviours/platform_temporary.h"

namespace test {
namespace {

using namespace level_elements;
using gameplay::Game;

// The plank with a slab in place of its floor, under the ball.
class MovingBehavioursTest : public PlayTest {
protected:
    // The text in `keys` is pasted into the slab's own JSON object after a comma, so it must hold
    // at least one member and end without a comma. The slab is 0.5 high and centred at -0.25,
    // which puts its top at height 0.
    void StartOnSlab(const std::string& keys) {
        StartPlank(R"("overrides": {"Floor": null}, "children": [
            {"name": "Rider", "position": [9, 0, 0], "RigidBody": {"isKinematic": true}},
            {"name": "Slab", "layer": "Terrain", "position": [0, -0.25, 0], "scale": [6, 0.5, 30],
             "MeshRenderer": {"mesh": "meshes/cube", "materials": ["materials/belt_side", "materials/belt"]},
             "BoxCollider": {}, "RigidBody": {"isKinematic": true}, )" +
                   keys + "}]");
    }
    static Object& Slab() { return *FindObject("Slab"); }
    static Vec3 PositionOf(const std::string& name) { return FindObject(name)->Get<RigidBody>()->Position(); }
    // The second material of the slab, the one that the tests watch for scrolling and fading.
    static const Material& Top() { return *Slab().Get<MeshRenderer>()->Materials()[1]; }

    // Frames are shorter than steps, so none holds two.
    void RunSteps(int count) {
        // The step fraction falls only in a frame that completes a step. With 60 frames a second a
        // frame adds about 0.83 of a step: from 0 it rises to 0.83 and nothing is counted, from
        // 0.5 it wraps to 0.33 and one step is. The loop ends only when steps run, so a paused
        // game has to be unpaused first.
        for (int ran = 0; ran < count;) {
            const float before = Time::StepFraction();
            RunFrames();
            ran += Time::StepFraction() < before;
        }
    }
};

TEST_F(MovingBehavioursTest, ABeltStaysInPlaceCarriesTheBallAndFreezesInAPause) {
    StartOnSlab(R"("Conveyor": {"speed": -5}, "children": [
        {"template": "elements/parts/hum", "AudioSource": {"clip": "sounds/conveyor_hum"}}])");
    const AudioSource& hum = *Slab().GetInChildren<AudioSource>();
    // The body reports the belt's velocity although the slab itself does not move.
    EXPECT_THAT(Slab().Position(), IsNear({0, -0.25f, 0}));
    EXPECT_THAT(Slab().Get<RigidBody>()->Velocity(), IsNear({0, 0, -5}, 1e-3f));
    EXPECT_LT(BallVelocity().z, -1.4f);
    EXPECT_FALSE(hum.mute);

    const float offset = Top().GetTextureOffset().y;
    RunSteps(10);
    EXPECT_NEAR(Repeat(offset - Top().GetTextureOffset().y, 1), 0.25f, 1e-4f);

    Game::Pause();
    const Vec2 frozen = Top().GetTextureOffset();
    RunSeconds(1);
    EXPECT_EQ(Top().GetTextureOffset(), frozen);
    EXPECT_TRUE(hum.mute);
}

TEST_F(MovingBehavioursTest, AResetBeltRunsOnFromWhereItIsNow) {
    StartOnSlab(R"("Conveyor": {"speed": 2})");
    // These steps shift the texture first, so that a reset which put it back would show.
    RunSteps(3);
    // Left alone it carries on unchanged.
    const Vec2 offset = Top().GetTextureOffset();
    Game::ResetLevel();
    RunSteps(1);
    EXPECT_NEAR(Top().GetTextureOffset().y, Repeat(offset.y - 0.25f * 2 * 0.02f, 1), 1e-5f);
    EXPECT_THAT(Slab().Position(), IsNear({0, -0.25f, 0}));

    // Moved, it stays where it has been put.
    Slab().Get<RigidBody>()->SetPosition({0, -0.25f, 5});
    Game::ResetLevel();
    RunSteps(5);
    EXPECT_THAT(Slab().Position(), IsNear({0, -0.25f, 5}));
    EXPECT_THAT(Slab().Get<RigidBody>()->Velocity(), IsNear({0, 0, 2}, 1e-3f));
}

TEST_F(MovingBehavioursTest, APlatformKeepsItsTimetableThroughAPauseAndStartsOverAfterAReset) {
    StartOnSlab(R"("PlatformMobile": {"startPositionOffset": [0, 0, -1], "finishPositionOffset": [0, 0, 3],
        "delay": 1, "speed": 2, "pause": 0.5, "dependencies": ["Rider"], "dependenciesOffsets": [[9, 0.25, 0]]})");
    // Steps since the last row, and where it is then: it waits, goes to its start, rests, and shuttles.
    const std::pair<int, float> timetable[] = {{51, 0}, {25, -1}, {25, -1}, {50, 1},
                                               {50, 3}, {25, 3},  {25, 2}};
    // This reference is used again after each reset, so a reset has to leave the component in
    // place.
    const PlatformMobile& platform = *Slab().Get<PlatformMobile>();
    for (int round = 0; round < 2; ++round) {
        Game::ResetLevel();
        EXPECT_THAT(PositionOf("Rider"), IsNear({9, 0, 0}));
        for (const auto& [steps, z] : timetable) {
            Game::Pause();
            RunSeconds(0.3);
            // The forecast is asked for during the pause and must match where the steps below take
            // the platform. In the second row, 25 steps are 0.5 s, which at speed 2 is the 1 m
            // from 0 to -1.
            EXPECT_NEAR(platform.PositionIn(steps * 0.02f).z, z, 1e-3f);
            Game::Unpause(true);
            RunSteps(steps);
            EXPECT_NEAR(PositionOf("Slab").z, z, 1e-3f);
            EXPECT_NEAR(PositionOf("Rider").z, z, 1e-3f);
        }
    }
}

TEST_F(MovingBehavioursTest, APlatformWithoutSpeedOrWithoutDistanceStandsStill) {
    StartOnSlab(R"("PlatformMobile": {"speed": 0})");
    EXPECT_THAT(PositionOf("Slab"), IsNear({0, -0.25f, 0}));
    EXPECT_THAT(Slab().Get<PlatformMobile>()->PositionIn(5), IsNear({0, -0.25f, 0}));
}

TEST_F(MovingBehavioursTest, ALiftRaisesTheBall) {
    StartOnSlab(
        R"("PlatformMobile": {"finishPositionOffset": [0, 4, 0], "delay": 2, "speed": 2, "pause": 9})");
    // The delay of 2 s and 4 m at speed 2 fill these 4 s, and the long pause then holds the lift
    // at the top. The ball's centre rests 0.5 above the surface, hence 4.5.
    RunSeconds(4);
    EXPECT_THAT(BallPosition(), IsNear({0, 4.5f, 0}, 0.01f));
}

TEST_F(MovingBehavioursTest, ASlabFadesForItsTimeDropsTheBallAndReturnsWithIt) {
    StartOnSlab(R"("PlatformTemporary": {})");
    PlatformTemporary& slab = *Slab().Get<PlatformTemporary>();
    const auto isSolid = [] { return Slab().Get<BoxCollider>()->IsEnabled(); };
    EXPECT_TRUE(slab.TimeLeft()) << "the ball's touch starts the fade";

    // The touch began the fade at an uncounted step, so it is started afresh here to count from a
    // known one.
    slab.Reset();
    slab.Activate();
    RunSteps(50);
    Game::Pause();
    // Longer than the whole fade of 100 steps, or 2 s, so a fade that ran on through the pause
    // would be over.
    RunSeconds(3);
    Game::Unpause(true);
    EXPECT_NEAR(Top().GetFloat("_Saturation"), 0.625f, 1e-4f);
    EXPECT_NEAR(Top().GetColor().r, 0.28f + 0.72f * 0.625f, 1e-4f);
    RunSteps(49);
    EXPECT_TRUE(isSolid());
    // The hundredth step since the activation is the one that takes the collider away.
    RunSteps(1);
    EXPECT_FALSE(isSolid());

    EXPECT_TRUE(RunUntil([] { return BallPosition().y < -2; }));
    EXPECT_TRUE(RunUntil(isSolid));
    EXPECT_EQ(Top().GetFloat("_Saturation"), 1);
}

TEST_F(MovingBehavioursTest, OnlyTheBallStartsAFade) {
    StartPlank(R"("children": [
        {"name": "Slab", "position": [9, 0, 0], "BoxCollider": {}, "MeshRenderer": {}, "PlatformTemporary": {}},
        {"name": "Crate", "position": [9, 1.2, 0], "BoxCollider": {}, "RigidBody": {}}])");
    // Long enough for a default fade to end, so a crate that had started one would have dropped.
    // Instead it settles with its centre at 1, half its height above the slab's top at 0.5.
    RunSeconds(3);
    EXPECT_NEAR(PositionOf("Crate").y, 1, 0.05f);
}

}  // namespace
}  // namespace test
