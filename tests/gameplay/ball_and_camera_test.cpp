/*
 * Rolls a ball over small levels and checks how it answers touches, floors, drops and walls, and
 * how the camera follows it. A ball test places a level with StartPlank, pushes the ball by touch
 * or sets its velocity outright, lets game time run and compares speeds, angles or the game state
 * with bounds. Loops over several cases respawn after each one, so that speed and heading do not
 * carry over. Further tests cover finger events, the tuning panel, world labels, the free camera
 * and the shadow camera.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_queries.h"
#include "framework/events/global_event_manager.h"
#include "framework/user_prefs.h"
#include "game_support/play_test.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/camera/effects.h"
#include "gameplay/camera/game_main_camera.h"
#include "gameplay/config_params.h"
#include "ui/dialogs/user_interface.h"

namespace test {
namespace {

using namespace gameplay;
using testing::ElementsAre;

class BallTest : public PlayTest {
protected:
    // Takes the finish away and spreads the floor to 900 by 900, so that a long roll neither ends
    // the level nor runs off the edge.
    static constexpr auto kWideFloor =
        R"("overrides": {"Level Finish": null, "Floor": {"BoxCollider": {"size": [900, 0.5, 900]}}})";

    void Respawn() {
        // A full restart without delay, back at the level's start rather than at a checkpoint. The
        // time after it lets the ball and the camera settle before the next case.
        Game::Respawn(true, 0);
        RunSeconds(1.5);
    }
    // Sets the ball rolling at that velocity.
    static void Roll(Vec3 velocity) {
        Ball().rigidbody->SetVelocity(velocity);
        // Spin that matches the speed, so that the ball rolls from the first step instead of
        // slipping. The factor is one over the radius of 0.5: 10 m/s needs 20 radians a second.
        Ball().rigidbody->SetAngularVelocity(Cross(kUp, velocity) * 2.f);
    }
};

// The plank is turned by 90 degrees, so the view's axes differ from the world's: an upward swipe
// must push along world right, and a swipe to the right along world back.
TEST_F(BallTest, ASwipePushesTheWayItPointsOnTheScreen) {
    StartPlank(R"("rotation": [0, 90, 0])");
    const std::pair<Vec2, Vec3> cases[] = {
        {{0, 100}, kRight}, {{0, -100}, -kRight}, {{100, 0}, -kForward}, {{-100, 0}, kForward}};
    for (const auto& [travel, direction] : cases) {
        Swipe(travel, 4);
        EXPECT_LT(Angle(BallVelocity(), direction), 5) << travel.x << ", " << travel.y;
        EXPECT_GT(Length(BallVelocity()), 2);
        Respawn();
    }
}

TEST_F(BallTest, TheBallAnswersInTheNextStepAndNeverPassesItsTopSpeed) {
    StartPlank(kWideFloor);
    Finger(TouchPhase::Began, {270, 300});
    Finger(TouchPhase::Moved, {270, 340});
    // The finger is still down when the speed is read, so the push has to come from the move and
    // not from the release.
    RunFrames(2);
    EXPECT_GT(BallVelocity().z, 0.5f);
    Finger(TouchPhase::Ended, {270, 340});
    // Far more swipes than the top speed takes; without a limit the speed would go on growing past
    // 23.2.
    for (int swipe = 0; swipe < 20; ++swipe) Swipe({0, 320});
    EXPECT_NEAR(BallVelocity().z, 23.2f, 1);
    // The limit must not swallow a push against the motion: one swipe back has to brake at once.
    Swipe({0, -320});
    EXPECT_LT(BallVelocity().z, 18);
}

TEST_F(BallTest, NeitherATrembleNorAGatedTouchMovesTheBall) {
    StartPlank();
    // Either gate alone must stop a touch, and so completely that the play does not even begin.
    // The flag is static, so it is put back by hand before the second gate is tried.
    ui::UserInterface::touchCatched = true;
    Swipe({0, 300});
    ui::UserInterface::touchCatched = false;
    Game::GetInstance()->SetActiveTouch(false);
    Swipe({0, 300});
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);

    Game::GetInstance()->SetActiveTouch(true);
    // The threshold lies between these two swipes: a travel of 3 counts as a tremble, a travel of
    // 5 as a push.
    Swipe({0, 3}, 1);
    RunFrames(2);
    EXPECT_LT(Length(BallVelocity()), 0.01f);
    Swipe({0, 5}, 1);
    RunFrames(2);
    EXPECT_GT(Length(BallVelocity()), 0.1f);
}

TEST_F(BallTest, IceAndAirGiveLessHold) {
    StartPlank();
    // The speed that one swipe gives from rest. It is read before the respawn, which stops the
    // ball and also brings it back to the floor for the next measurement.
    const auto gain = [this] {
        Swipe({0, 200});
        const float speed = BallVelocity().z;
        Respawn();
        return speed;
    };
    const float onWood = gain();
    // From ten metres up the ball is still falling when the swipe comes, so the push acts without
    // contact. About 16 percent of the gain on wood is left.
    Ball().rigidbody->SetPosition({0, 10, 0});
    RunSeconds(0.2);
    EXPECT_NEAR(gain() / onWood, 0.16f, 0.05f);
    FindObject("Floor")->tag = "slippery";
    const float onIce = gain();
    // The lower bound matters too: ice weakens the push but must not cancel it.
    EXPECT_GT(onIce, 0.2f);
    EXPECT_LT(onIce, onWood * 0.7f);
}

TEST_F(BallTest, AFastBallSurvivesALongerDrop) {
    StartPlank(kWideFloor);
    // Height, sideways speed and outcome. At rest the limit lies between 17 and 19 m, at 23 m/s
    // between 24 and 27 m, so speed buys some height.
    const std::tuple<float, float, bool> cases[] = {
        {17, 0, true}, {19, 0, false}, {24, 23, true}, {27, 23, false}};
    for (const auto& [height, speed, survives] : cases) {
        // The tap begins the play. Survival is read from the Playing state, which a ball that is
        // merely set in place would not have.
        Tap();
        Ball().rigidbody->SetPosition({0, height, 0});
        Roll({speed, 0, 0});
        RunSeconds(3);
        EXPECT_EQ(Game::gameState == GameState::Playing, survives) << height << " m at " << speed;
        Respawn();
    }
}

TEST_F(BallTest, AHardKnockShakesTheCameraAndLeavesNoEffectsBehind) {
    StartPlank(R"("children": [{"name": "Wall", "position": [0, 0.5, 4], "BoxCollider": {}}])");
    Tap();
    // Counted after the tap, so that objects which the start of play may add are not taken for
    // effects of the knock. A higher count then marks the impact, and the same count at the end
    // shows that the effects are gone.
    const int objects = World::Current().ObjectCount();
    Roll({0, 0, 10});
    ASSERT_TRUE(RunUntil([&] { return World::Current().ObjectCount() > objects; }));
    EXPECT_NE(View().camera->object.LocalPosition(), Vec3{});
    RunSeconds(4);
    EXPECT_EQ(View().camera->object.LocalPosition(), Vec3{});
    EXPECT_EQ(World::Current().ObjectCount(), objects);
}

TEST_F(BallTest, TheCameraTurnsTheShortWayAndHoldsInAFixedView) {
    StartPlank(kWideFloor);
    Tap();
    // From a heading of -10 to one of 10 the short way is 20 degrees through straight ahead. The
    // long way of 340 degrees would pass behind the ball and break the bound of 10.5 in the loop.
    Roll(Euler(0, -10, 0) * kForward * 8.f);
    RunSeconds(2);
    Roll(Euler(0, 10, 0) * kForward * 8.f);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        ASSERT_LT(Angle(Horizontal(View().object.Forward()), kForward), 10.5f);
    }
    EXPECT_NEAR(View().currentAngleHorizontal, 10, 0.5f);

    // The box is 400 wide about x = -100, so it reaches from -300 to 100 and holds the ball as
    // soon as it is placed. The ball rolls on nearly along z, yet the camera has to stay at 270.
    Place(R"({"layer": "Triggers", "position": [-100, 0, 0], "rotation": [0, 90, 0],
        "BoxCollider": {"isTrigger": true, "size": 400}, "CameraViewTrigger": {"cameraViewType": "fix"}})");
    RunSeconds(2);
    EXPECT_NEAR(View().currentAngleHorizontal, 270, 1);
}

TEST_F(BallTest, TheCameraPitchesWithASlopeUnlessItsLayerForbids) {
    StartPlank(R"("rotation": [20, 0, 0])");
    RunSeconds(1.5);
    // The slope's 20 degrees come on top of the 20 that the camera has anyway. On the layer set
    // below, the same slope adds nothing and 20 remain.
    EXPECT_NEAR(View().currentAngleVertical, 40, 1);
    FindObject("Floor")->SetLayer(Layers::Named("TerrainNoVertical"));
    Respawn();
    RunSeconds(1.5);
    EXPECT_NEAR(View().currentAngleVertical, 20, 1);
}

// Judder is a change of pace from one frame to the next. Following the physics steps as they fall would make
// it a whole step: 0.2 m and 20 degrees here.
TEST_F(BallTest, NothingJuddersAtAnyRefreshRate) {
    StartPlank(kWideFloor);
    for (const int rate : {30, 60, 75, 144}) {
        Tap();
        Roll({3, 0, 10});
        RunSeconds(2);
        const Object& look = *BallVorn::GetInstance()->rotationParent;
        Vec3 eye = View().object.Position(), stride;
        Quat turn = look.Rotation();
        float spin = 0, worstStride = 0, worstSpin = 0;
        for (int frame = 0; frame < rate; ++frame) {
            loop.RunFrame(1.0 / rate);
            // The exchange hands back the last frame's position and stores the new one, so the
            // difference is the way covered in this frame. The spin below is measured alike.
            const Vec3 newStride = View().object.Position() - std::exchange(eye, View().object.Position());
            const float newSpin = Angle(look.Rotation(), std::exchange(turn, look.Rotation()));
            // The first frames still show the change of rate.
            if (frame > 2) {
                worstStride = std::max(worstStride, Distance(newStride, stride));
                worstSpin = std::max(worstSpin, std::abs(newSpin - spin));
            }
            stride = newStride;
            spin = newSpin;
        }
        EXPECT_LT(worstStride, 0.005f) << rate;
        EXPECT_LT(worstSpin, 0.5f) << rate;
        // Something that stands still does not judder either, so the ball must be seen to turn: at
        // 60 frames a second by more than 6.7 degrees a frame.
        EXPECT_GT(spin * rate, 400) << rate;
        Respawn();
    }
}

// A ball that turns back swings the camera round at its fastest; a turn bounded per frame would swing it
// twice as far at 120 frames a second as at 60, and an upward swipe in the middle of it would push another
// way.
TEST_F(BallTest, TheCameraTurnsAsFastAtAnyFrameRate) {
    StartPlank(kWideFloor);
    for (const int rate : {15, 30, 60, 144, 240}) {
        Tap();
        Roll(kForward * 8.f);
        RunSeconds(2);
        Roll(Euler(0, 170, 0) * kForward * 8.f);
        // A fifth of a second at each rate: 3 frames at 15 a second, 48 at 240.
        for (int frame = 0; frame < rate / 5; ++frame) loop.RunFrame(1.0 / rate);
        // 300 degrees a second for a fifth of a second, less the step or two before the heading turns.
        EXPECT_NEAR(View().currentAngleHorizontal, 54, 7) << rate;
        Respawn();
    }
}

TEST_F(BallTest, ALossDrainsTheColourAndAReviveBringsItBack) {
    StartPlank();
    const Ref<Effects> effect = View().camera->object.Add<Effects>();
    View().camera->object.Add<GameMainCamera>();
    RunFrames();
    EventManager::Instance().TriggerEvent(GameEvents::OnGameLose{});
    RunSeconds(0.2);
    // Part of the way through the fade. The revive then sets the full strength within the call,
    // with no frame in between, and fades it out from there.
    EXPECT_NEAR(effect->styleStrength, 0.64f, 0.05f);
    EventManager::Instance().TriggerEvent(GameEvents::OnGameRevive{});
    EXPECT_EQ(effect->styleStrength, 1);
    RunSeconds(1.1);
    EXPECT_EQ(effect->styleStrength, 0);
}

TEST_F(BallTest, ASecondFingerEndsTheSwipeAndAThirdEndsThePinch) {
    StartPlank();
    Input::multiTouchEnabled = true;
    std::vector<std::string> events;
    Entity listener;
    // The events carry different arguments, so the listener accepts whatever comes and keeps just
    // the name.
    const auto note = [&](auto& event, const char* name) {
        event.Add(&listener, [&events, name](auto...) { events.push_back(name); });
    };
    note(GlobalEventManager::OneTouchBeginEvent, "1 begin");
    note(GlobalEventManager::OneTouchEndEvent, "1 end");
    note(GlobalEventManager::TwoTouchBeginEvent, "2 begin");
    note(GlobalEventManager::TwoTouchMoveEvent, "2 move");
    note(GlobalEventManager::TwoTouchEndEvent, "2 end");
    // No finger is lifted or moved. Each end in the list below is therefore caused by one finger
    // more coming down.
    for (int finger = 0; finger < 3; ++finger) {
        InputFeed::FingerChanged(finger, TouchPhase::Began, {100 * finger, 100});
        RunFrames(2);
    }
    EXPECT_THAT(events, ElementsAre("1 begin", "1 end", "2 begin", "2 move", "2 end"));
}

// Asks for its control anew in each update, so the texts vanish once the component is removed. One
// press changes the torque by 0.5.
struct TuningPanel : Component {
    void Update() override {
        ConfigParams::FloatControls(10, 10, "torque", ConfigParams::torquePower, 0.5f,
                                    ConfigParams::torquePower);
    }
};

TEST_F(BallTest, TuningIsSavedButOnlySomeOfItIsReadBack) {
    // Stored before the level starts, so that the start can read them. The torque of 2 is taken
    // over and shown; the force of 9 is ignored, and the next save overwrites it with the 3.5 in
    // use.
    UserPrefs::setFloat("forcePower", 9);
    UserPrefs::setFloat("torquePower", 2);
    StartPlank();
    const Ref<TuningPanel> panel = Object::Create("Panel")->Add<TuningPanel>();
    RunFrames(2);
    EXPECT_THAT(VisibleTexts(), ElementsAre("torque", "-", "2.00", "+"));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Finger(phase, {230, Screen::Height() - 30});
    EXPECT_EQ(UserPrefs::getFloat("torquePower", 0), 2.5f);
    EXPECT_EQ(UserPrefs::getFloat("forcePower", 0), 3.5f);
    panel->Remove();
    RunFrames(2);
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

TEST_F(BallTest, AWorldLabelTurnsWithTheCamera) {
    StartPlank(kWideFloor);
    const Quat facing = Euler(0, 180, 0);
    const Ref<Object> label = Place(R"({"rotation": [0, 180, 0], "BillboardUI": {}})");
    Tap();
    Roll(kRight * 8.f);
    RunSeconds(2);
    // Shows that the camera has really turned, as its pitch of 20 degrees alone would not reach
    // 30. Without this the next check could pass with little to follow.
    EXPECT_GT(Angle(label->Rotation(), facing), 30);
    EXPECT_LT(Angle(label->Rotation(), View().object.Rotation() * facing), 0.1f);
}

TEST_F(BallTest, TheFreeCameraFliesWithTheKeysAndTurnsWithADrag) {
    const Ref<Object> eye = Place(R"({"CameraFreeMove": {"mainSpeed": 10}})");
    InputFeed::KeyChanged(Key::W, true);
    RunSeconds(1);
    InputFeed::KeyChanged(Key::W, false);
    RunFrames();
    EXPECT_NEAR(eye->Position().z, 10, 0.3f);

    // The pointer is put in place before the button goes down, with a frame for each change, so
    // that the drag counts from here: 40 pixels turn the camera by 10 degrees.
    InputFeed::MouseMoved({100, 100});
    RunFrames();
    InputFeed::MouseChanged(MouseButton::Left, true);
    RunFrames();
    InputFeed::MouseMoved({140, 100});
    RunFrames();
    EXPECT_NEAR(eye->EulerAngles().y, 10, 0.01f);
}

TEST_F(BallTest, AShadowCameraPaintsItsPlaneAtTheEndOfTheFrame) {
    const Ref<Object> rig = Place(R"({"children": [
        {"name": "Shadows", "position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {"orthographic": true},
         "ShadowCam": {"shadowPlane": "Plane", "shadowShader": "Silhouette", "captureWidth": 64, "captureHeight": 64}},
        {"name": "Plane", "scale": [8, 8, 1], "MeshRenderer": {"mesh": "meshes/quad", "materials": ["materials/gold"]}},
        {"name": "Sprite", "position": [0, 1, 0], "MeshRenderer": {"mesh": "meshes/quad"}, "ShadowSprite": {}}]})");
    EXPECT_TRUE(rig->FindChild("Sprite")->Get<Renderer>()->CastsShadows());
    // Remembered before the first frame, to prove at the end that the plane got a material of its
    // own. Painting into the shared one would put the shadow on everything made of gold.
    const Asset<Texture> sharedTexture = Assets::Load<Material>("materials/gold")->GetTexture();
    RunFrames();
    const Camera& camera = *rig->FindChild("Shadows")->Get<Camera>();
    EXPECT_FALSE(camera.IsEnabled());
    // Half the plane's scale of 8, as an orthographic size is measured from the middle to the
    // edge.
    EXPECT_EQ(camera.orthographicSize, 4);
    const Ref<Object> plane = rig->FindChild("Plane");
    EXPECT_TRUE(plane->IsActiveSelf());
    EXPECT_EQ(plane->Get<MeshRenderer>()->Materials()[0]->GetTexture(), camera.targetTexture);
    EXPECT_EQ(Assets::Load<Material>("materials/gold")->GetTexture(), sharedTexture);
}

}  // namespace
}  // namespace test
