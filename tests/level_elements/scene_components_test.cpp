/*
 * Places small scenes from JSON text, lets simulated frames or seconds pass, and checks what the
 * components did to their objects. The objects are held by Ref, which turns false once its object
 * is destroyed, so a removal can be seen without touching the dead object. Most checks therefore
 * need a run between the change and the expectation. The tests on skins use PlayTest in place of
 * the plain engine fixture, because they need the ball of a placed game.
 */
#include "level_elements/behaviours/scene_components.h"

#include "engine/scene/authoring_stage.h"
#include "game_support/play_test.h"
#include "gameplay/ball/ball_vorn.h"
#include "level_elements/behaviours/end_platforms.h"
#include "level_elements/behaviours/tweened/moving_object.h"
#include "level_elements/controllers/props.h"
#include "level_elements/controllers/remote_control.h"

namespace test {
namespace {

using namespace level_elements;

// The small components that levels, skins and effects carry.
class SceneComponentsTest : public EngineTest {
protected:
    SceneComponentsTest() { app::RegisterGameComponents(); }
};

TEST_F(SceneComponentsTest, AnEffectGoesAtTheFirstCheckAfterItsParticlesHaveDied) {
    // The burst's one particle lives 1.2 s, yet the effect is still there at 1.45 s and gone by
    // 1.55 s, so it's removed by a check between those times and not at the moment the particle
    // dies.
    const Ref<Object> effect = Place(R"({"name": "Puff", "AutoDestructParticle": {}, "ParticleSystem": {
        "materials": ["materials/particles/puff"], "duration": 0.1, "bursts": [{"count": 1}], "startLifetime": 1.2}})");
    RunSeconds(1.45);
    EXPECT_TRUE(effect);
    RunSeconds(0.1);
    EXPECT_FALSE(effect);

    // Without particles it stays.
    const Ref<Object> empty = Place(R"({"name": "Nothing", "AutoDestructParticle": {}})");
    RunSeconds(2);
    EXPECT_TRUE(empty);
}

TEST_F(SceneComponentsTest, AFloatingObjectBobsFiftyTimesAfterItsDelayAndComesToRestWhereItBegan) {
    const Ref<Object> bob =
        Place(R"({"name": "Bob", "position": [0, 2, 0], "AnimFloatingObject": {"offset": 0.5}})");
    // The object rests for 0.4 s, then sinks by the offset and rises again in 2 s: 1.75 is halfway
    // down and 1.5 the lowest point. Fifty bobs take 100 s, so the last low is at 99.4 s and the
    // motion ends at 100.4 s.
    const struct {
        double at;
        float height;
    } heights[] = {{0.4, 2}, {0.9, 1.75f}, {1.4, 1.5f}, {2.4, 2}, {99.4, 1.5f}, {100.4, 2}, {101, 2}};
    double now = 0;
    for (const auto& [at, height] : heights) {
        // The table holds times since the start while RunSeconds takes a span, so the step from
        // 2.4 to 99.4 runs 97 s.
        RunSeconds(at - now);
        now = at;
        EXPECT_NEAR(bob->Position().y, height, 1e-3f) << at;
    }
}

TEST_F(SceneComponentsTest, APivotIsSetAtTheMiddleOfItsTargetAndASpawnerPlacesItsTemplateAsItsOwn) {
    const Ref<Object> rig = Place(R"({"name": "Rig", "children": [
        {"name": "Pivot", "CenterPointParent": {"target": "../Stone"}},
        {"name": "Stone", "position": [3, 1, 0], "scale": [2, 4, 2],
         "MeshRenderer": {"mesh": "meshes/elements/block", "materials": ["materials/stone"]}}]})");
    const Ref<Object> pivot = rig->FindChild("Pivot"), target = rig->FindChild("Stone");
    pivot->SendMessage("DoCenter");
    // The middle is that of the drawn mesh, not the object's origin: the stone's origin is at y 1,
    // its middle at y 1.5.
    EXPECT_THAT(pivot->Position(), IsNear({3, 1.5f, 0}));
    EXPECT_EQ(target->Parent(), pivot);
    // The stone has become a child of the pivot, but its place in the world mustn't change with
    // its parent.
    EXPECT_THAT(target->Position(), IsNear({3, 1, 0}));

    // The spawner is moved, turned and scaled so that a crate placed in world space would show up
    // below: as a proper child it has no local offset or turn and a local scale of 1.
    const Ref<Object> spawner = Place(R"({"name": "Spawner", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "scale": [2, 2, 2], "ElementSpawner": {"elementTemplate": "elements/crate"}})");
    RunFrames();
    ASSERT_EQ(spawner->ChildCount(), 1);
    const Object& crate = spawner->Child(0);
    EXPECT_THAT(crate.LocalPosition(), IsNear({}));
    EXPECT_LT(Angle(crate.LocalRotation(), Quat{}), 1e-3f);
    EXPECT_THAT(crate.LocalScale(), IsNear(Vec3{1}));
}

TEST_F(SceneComponentsTest, WhatOnlyTheAuthoringToolsUseLeavesThePlayAlone) {
    // The selection mark goes on the first frame of play, and stays while authoring.
    const char* marked = R"({"name": "Marked", "SelectRemoteControl": {}, "ButtonActiveFinishDoor": {},
        "Hammer": {"forwardDuration": 2, "rotationAngle": 30}})";
    {
        // Authoring lasts as long as this object, so the block has to close before the same text
        // is placed again for play.
        AuthoringStage stage;
        const Ref<Object> authored = Place(marked);
        stage.RunFrame();
        EXPECT_TRUE(authored->Get<SelectRemoteControl>());
        // A push box's panel, which the tools may give its box, has nothing to set.
        const Ref<ControllerPushBox> crate =
            Place(R"({"template": "elements/crate"})")->Get<ControllerPushBox>();
        stage.RunFrame();
        crate->remoteControl->object.Add<PresetsPushBox>();
        stage.RunFrame();
        EXPECT_EQ(crate->density, 1.5f);
        EXPECT_THAT(crate->object.LocalScale(), IsNear(Vec3{1}));
    }
    const Ref<Object> played = Place(marked);
    RunFrames();
    EXPECT_FALSE(played->Get<SelectRemoteControl>());
    // Imported data comes through a copy as it was.
    const Ref<Object> copy = Instantiate(*played);
    EXPECT_EQ(copy->Get<Hammer>()->rotationAngle, 30);
    EXPECT_EQ(copy->Get<Hammer>()->forwardDuration, 2);
    EXPECT_TRUE(copy->Get<ButtonActiveFinishDoor>());
}

// Parts of a skin, on the real ball.
class SkinPartsTest : public PlayTest {};

TEST_F(SkinPartsTest, AStillPartFollowsTheVisualBallWithoutRollingAndGoesWithItsSkin) {
    PlaceGame();
    RunSeconds(0.5);
    Object& ball = gameplay::BallVorn::GetInstance()->object;
    // Five levels under the visual ball, as in a skin's holder, and five under something else.
    const auto chain = [](Ref<Object> top) {
        for (int level = 1; level < 5; ++level) top = Object::Create(fmt::format("Level {}", level), top);
        return top;
    };
    const Ref<Object> skin = chain(ball), elsewhere = chain(Object::Create("Stand"));
    const Ref<Object> part = Object::Create("Hat", skin), other = Object::Create("Hat", elsewhere);
    part->SetPosition(ball.Position() + Vec3{0, 0.6f, 0});
    part->Add<BallBlockRotation>();
    other->Add<BallBlockRotation>();
    RunFrames();
    // The part has been moved from its holder to the ball itself and kept its offset in the world.
    // The other Hat, equally deep but with no ball above it, stays where it was.
    EXPECT_EQ(part->Parent().Get(), &ball);
    EXPECT_THAT(part->Position() - ball.Position(), IsNear({0, 0.6f, 0}));
    EXPECT_EQ(other->Parent(), elsewhere);

    // The part now hangs on the ball, so destroying its old holder doesn't take it along; it has
    // to go by itself in the frames that follow. The other Hat is still a child and goes with its
    // parent.
    skin->DestroyNow();
    elsewhere->DestroyNow();
    RunFrames();
    EXPECT_FALSE(part || other);
}

}  // namespace
}  // namespace test
