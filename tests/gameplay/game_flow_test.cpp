/*
 * Plays levels from start to finish and checks which states, events and sounds come, and in which
 * order. The fixture's recorder listens before a level is placed, so it also hears the level being
 * set up; a test then swipes, pauses, respawns or loads, and compares the lines written since the
 * last look. The game's state is static and read directly. On the plank the checkpoint lies near z
 * = 20 and the finish near 76, which is where the distances in the tests come from.
 */
#include "economy/economy.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/render/renderer.h"
#include "framework/events/global_event_manager.h"
#include "game_support/play_test.h"
#include "gameplay/game_events.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_end.h"
#include "gameplay/level/level_finish_activator.h"
#include "gameplay/level/spawn_point.h"
#include "gameplay/progress/game_mode_manager.h"

namespace test {
namespace {

using namespace gameplay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes down the game's states, events and sounds as they come.
struct Chronicle : Entity {
    Chronicle() {
        // The event brings no state with it, so the line is the state that holds when the event
        // fires.
        Game::GameStateChangedEvent.Add(this, [this] { lines.emplace_back(EnumName(Game::gameState)); });
        Note(Game::GameStartEvent, "start");
        Note(Game::WillDieEvent, "will die");
        Note(Game::WillRespawnEvent, "will respawn");
        Note(Game::GameWillFinishEvent, "will finish");
        Note(Game::GameFinishEvent, "finish");
        Note(Game::CheckpointActivatedEvent, "checkpoint");
        Note(LevelController::LevelInPlaceEvent, "in place");
        Note(LevelController::LevelReadyEvent, "ready");
        Listen<GameEvents::OnBallDie>();
        Listen<GameEvents::OnBallActiveCheckPoint>();
        Listen<GameEvents::OnGameFinish>();
    }

    template <class... Args>
    void Note(Event<Args...>& event, const char* line) {
        // Keeps the pointer and not a copy of the text, so the line must outlive the recorder, as
        // a literal does. The event's arguments are dropped.
        event.Add(this, [this, line](Args...) { lines.push_back(line); });
    }
    template <class T>
    void Listen() {
        // For events that are told apart by type: the type picks the handler, and its name becomes
        // the line.
        EventManager::Instance().AddListener(EventDelegate{this, &Chronicle::OnRecord<T>});
    }
    template <class T>
    void OnRecord(const T&) {
        lines.push_back(TypeName(typeid(T)));
    }
    // Hands over the lines and starts afresh, so that a check sees just what came since the one
    // before. It also serves to throw away what a test does not care about.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class GameFlowTest : public PlayTest {
protected:
    // Stops at the first moment the state holds, so a state that soon passes is caught too. False
    // if it does not come in time.
    bool Reaches(GameState state) {
        return RunUntil([state] { return Game::gameState == state; });
    }
    void RollTo(float z) {
        Swipe({0, 320});
        Swipe({0, 320});
        Swipe({0, 320});
        // A failed assertion leaves this helper alone; the test that called it carries on.
        ASSERT_TRUE(RunUntil([z] { return BallPosition().z > z; }));
    }
    void FallOff() {
        // Far enough sideways to leave the plank. The wait ends after the fall and the respawn,
        // when the ball can be played again.
        Swipe({260, 0});
        ASSERT_TRUE(Reaches(GameState::ReadyToContinue));
    }

    Chronicle chronicle;
};

TEST_F(GameFlowTest, APlayRunsFromTheStartThroughAFallToTheFinish) {
    std::vector<std::string> sounds;
    AudioOutput::clipStarted.Add(&chronicle,
                                 [&](const AudioClip& clip, float) { sounds.push_back(clip.Name()); });
    StartPlank();
    // The respawn is announced after the spawning state is set but before the ball is ready, which
    // leaves a listener room to hold it.
    EXPECT_THAT(chronicle.Take(), ElementsAre("LevelReady", "WillSpawn", "SpawningForStart", "will respawn",
                                              "ReadyToStart", "in place", "ready"));
    EXPECT_EQ(Game::levelTime(), 0);

    // Just past the checkpoint, so the fall that follows must bring the ball back to z = 20 and
    // not to the start.
    RollTo(22);
    EXPECT_THAT(chronicle.Take(), ElementsAre("start", "Playing", "checkpoint", "OnBallActiveCheckPoint"));

    FallOff();
    EXPECT_THAT(chronicle.Take(), ElementsAre("will die", "OnBallDie", "WillSpawn", "SpawningForReset",
                                              "will respawn", "ReadyToContinue"));
    RunSeconds(1);
    EXPECT_THAT(BallPosition(), IsNear({0, 0.5f, 20}, 0.01f));

    RollTo(74);
    ASSERT_TRUE(Reaches(GameState::Finished));
    // Read at the moment of the finish and compared two seconds later: the clock has to stand
    // still from then on.
    const float time = Game::levelTime();
    RunSeconds(2);
    EXPECT_THAT(chronicle.Take(),
                ElementsAre("Playing", "will finish", "Finished", "OnGameFinish", "finish"));
    EXPECT_GT(time, 5);
    EXPECT_EQ(Game::levelTime(), time);
    EXPECT_THAT(BallPosition(), IsNear({0, 0.7f, 76}, 0.06f));
    // Other clips may play as well, and their order is left open.
    EXPECT_THAT(sounds, testing::IsSupersetOf({"respawn", "Rolling_Floor", "checkpoint", "enter_level_end"}));
}

TEST_F(GameFlowTest, APauseLosesNothing) {
    StartPlank();
    RollTo(10);
    // Two positions one frame apart give the camera's stride. The first frame after the pause must
    // continue by that same stride, neither standing still nor jumping to catch up.
    const Vec3 earlierEye = View().object.Position();
    RunFrames();
    const Vec3 position = BallPosition(), velocity = BallVelocity(), eye = View().object.Position();
    Game::Pause();
    const float time = Game::levelTime();
    // A swipe during the pause must not be saved up: the velocity afterwards has to be the one
    // from before.
    Swipe({200, 0});
    RunSeconds(2);
    EXPECT_EQ(BallPosition(), position);
    EXPECT_EQ(View().object.Position(), eye);
    EXPECT_EQ(Game::levelTime(), time);

    Game::Unpause(true);
    RunFrames();
    EXPECT_EQ(Game::gameState, GameState::Playing);
    EXPECT_THAT(BallVelocity(), IsNear(velocity, 0.1f));
    EXPECT_THAT(View().object.Position(), IsNear(eye + (eye - earlierEye), 0.01f));
    RunSeconds(1);
    EXPECT_NEAR(Game::levelTime(), time + 1, 0.03);
}

TEST_F(GameFlowTest, ADelayedRespawnOutlastsAPauseOnlyIfTheStateIsRestored) {
    StartPlank();
    for (const bool restore : {true, false}) {
        Tap();
        Game::Respawn(false, 0.5f);
        Game::Pause();
        // Longer than the respawn's delay of 0.5 seconds, so a delay that ran on during the pause
        // would be over by now. With the state restored the respawn still comes; without it the
        // game stays paused.
        RunSeconds(1);
        Game::Unpause(restore);
        RunSeconds(1);
        EXPECT_EQ(Game::gameState, restore ? GameState::ReadyToContinue : GameState::Paused);
    }
}

TEST_F(GameFlowTest, AHeldRespawnStopsTimeUntilItIsContinued) {
    StartPlank();
    Tap();
    // Holds the respawn from within its own announcement. Time then stands still until
    // ContinueRespawn, which must not announce it again, or this listener would hold it once more.
    Game::WillRespawnEvent.Add(&chronicle, Game::CancelRespawn);
    Game::Respawn(false, 0);
    EXPECT_EQ(Game::gameState, GameState::CanceledSpawn);
    EXPECT_EQ(Time::Scale(), 0);
    chronicle.Take();
    Game::ContinueRespawn();
    EXPECT_THAT(chronicle.Take(), ElementsAre("SpawningForReset", "ReadyToContinue"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameFlowTest, ARestartGivesBackTheCheckpointsAndTheClock) {
    StartPlank();
    RollTo(22);
    // A restart, unlike the respawn after a fall, forgets the checkpoint: the ball goes to z = 0,
    // the clock to zero, and the same checkpoint can be reached anew.
    Game::Respawn(true, 0.25f);
    RunSeconds(1);
    EXPECT_THAT(BallPosition(), IsNear({0, 0.5f, 0}, 0.01f));
    EXPECT_EQ(Game::levelTime(), 0);
    chronicle.Take();
    RollTo(22);
    EXPECT_THAT(chronicle.Take(), ElementsAre("start", "Playing", "checkpoint", "OnBallActiveCheckPoint"));
}

TEST_F(GameFlowTest, ABallThatIsPushedWithoutATouchReachesNothingUntilThePlayBegins) {
    StartPlank();
    chronicle.Take();
    for (const float z : {20, 76}) {
        // Put straight into the checkpoint and then into the finish, with time for the physics to
        // notice. Before the play begins neither may count.
        Ball().rigidbody->SetPosition({0, 0.5f, z});
        RunSeconds(0.2);
    }
    EXPECT_THAT(chronicle.Take(), IsEmpty());
    // The ball already lies in the finish and does not enter it again, so the finish must also
    // take a ball that was there when the play began.
    Tap();
    EXPECT_TRUE(Reaches(GameState::Finished));
}

TEST_F(GameFlowTest, AContactCheckpointCountsAfterItsDelayUnlessTheBallIsReset) {
    StartPlank(
        R"("children": [{"position": [0, 0.5, 2], "BoxCollider": {"isTrigger": true}, "layer": "Triggers",
        "CheckPointOnContact": {"spawnPointObject": "Pose"}, "children": [{"name": "Pose"}]}])");
    // The reset comes first, since a checkpoint once taken would no longer leave the level's start
    // as the spawn point for the other case.
    for (const bool isReset : {true, false}) {
        Swipe({0, 200});
        RunSeconds(1);
        // One second after the swipe the delay is still running. A respawn now must cancel it;
        // left alone, it moves the spawn point to z = 2 within the next second.
        EXPECT_TRUE(SpawnPoint::isLevelStart);
        if (isReset) Game::Respawn(false, 0);
        RunSeconds(1);
        EXPECT_EQ(SpawnPoint::GetSpawnObject()->Position().z, isReset ? 0 : 2);
    }
}

TEST_F(GameFlowTest, InTheStoryModeTheGateWaitsForItsButtonAndARestartRaisesTheCap) {
    // Set before the level is placed, so that the gate starts out closed.
    GameModeManager::Instance().SetMode(ModeTypes::Story01);
    StartPlank(
        R"("children": [{"position": [0, 0, 5], "BoxCollider": {"isTrigger": true}, "layer": "Triggers",
        "LevelFinishActivator": {"interactionLayer": ["Ball"], "buttonBody": "Cap",
                                 "materialActivated": "materials/gold", "materialDeactivated": "materials/wood"},
        "children": [{"name": "Cap", "position": [0, 0.2, 0], "MeshRenderer": {"mesh": "meshes/cube"}}]}])");
    const Ref<LevelEnd> gate = FindComponent<LevelEnd>();
    EXPECT_FALSE(gate->IsOpen());
    // The way to z = 20 leads over the button at 5, which opens the gate and pushes the cap down
    // from 0.2 to 0.
    RollTo(20);
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(FindObject("Cap")->Position().y, 0);

    Game::Respawn(true, 0);
    RunSeconds(0.5);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_FLOAT_EQ(FindObject("Cap")->Position().y, 0.2f);
    Tap();
    // Right in the finish, but the restart has closed the gate, so the play goes on.
    Ball().rigidbody->SetPosition({0, 0.5f, 76});
    RunSeconds(0.2);
    EXPECT_EQ(Game::gameState, GameState::Playing);

    GameModeManager::Instance().SetMode(ModeTypes::Casual);
    // Makes the gate look at the changed mode. The ball still lies in it, so opening is enough to
    // finish.
    gate->UpdateActiveState();
    EXPECT_TRUE(Reaches(GameState::Finished));
}

TEST_F(GameFlowTest, TheArenaGameLoadsItsLevelsCentredAndSurvivesAMissingOne) {
    WriteAsset("levels/arena/Level.777/Level.777.json", R"({"children": [
        {"name": "Level Start Old", "position": [0, 0, 10]}, {"name": "Level Finish", "position": [0, 0, 50]}]})");
    Object::Create("Economy")->Add<economy::Economy>();
    PlaceGame();
    RunSeconds(0.5);
    // Placing the game loads no level by itself; that waits for LoadLevel.
    EXPECT_THAT(chronicle.Take(), IsEmpty());

    Game::LoadLevel(777);
    ASSERT_TRUE(RunUntil([] { return !Game::IsLevelLoading(); }));
    EXPECT_THAT(chronicle.Take(), ElementsAre("LevelLoading", "LevelReady", "in place", "ready"));
    // The whole level is shifted by -20, which takes the start from z = 10 to -10.
    EXPECT_THAT(FindObject("关卡 Level.777")->Position(), IsNear({0, 0, -20}));
    EXPECT_THAT(SpawnPoint::GetSpawnObject()->Position(), IsNear({0, 0.75f, -10}));

    // No asset was written for this number. The game must fall back to having no level and log the
    // reason, instead of staying in the loading state.
    Game::LoadLevel(778);
    ASSERT_TRUE(RunUntil([] { return !Game::IsLevelLoading(); }));
    EXPECT_THAT(chronicle.Take(), ElementsAre("LevelLoading", "NoGame"));
    EXPECT_EQ(Game::currentLevelNumber, -1);
    EXPECT_THAT(LogText(), HasSubstr("Level 778 could not be loaded"));
}

TEST_F(GameFlowTest, AFinishFlapTiltsAtItsSpeedAndChangesItsLookOnceAtRest) {
    const Ref<Object> flap = Place(
        R"({"rotation": [0, 90, 0], "MeshRenderer": {"mesh": "meshes/cube", "materials": ["materials/wood"]},
        "LevelFinishActivatorPart": {"materialActivated": "materials/gold", "materialDeactivated": "materials/wood"}})");
    LevelFinishActivatorPart& part = *flap->Get<LevelFinishActivatorPart>();
    const Quat rest = flap->Rotation();
    const auto look = [&] { return flap->Get<Renderer>()->Materials().at(0); };
    part.ActivatePartDelayed(0.5f);
    // Half a second of delay and 0.05 of movement: the flap is on its way to 15 degrees but not
    // there, and still has its old material.
    RunSeconds(0.55);
    EXPECT_GT(Angle(flap->Rotation(), rest), 2);
    EXPECT_LT(Angle(flap->Rotation(), rest), 14);
    EXPECT_NE(look(), Assets::Load<Material>("materials/gold"));
    RunSeconds(0.1);
    // Multiplied on the right, so the tilt is about the flap's own x axis, which its turn of 90
    // degrees sets apart from the world's.
    EXPECT_LT(Angle(flap->Rotation(), rest * Euler(15, 0, 0)), 0.01f);
    EXPECT_EQ(look(), Assets::Load<Material>("materials/gold"));

    part.DeactivatePart();
    RunSeconds(0.2);
    EXPECT_LT(Angle(flap->Rotation(), rest), 0.01f);
    EXPECT_EQ(look(), Assets::Load<Material>("materials/wood"));
}

}  // namespace
}  // namespace test
