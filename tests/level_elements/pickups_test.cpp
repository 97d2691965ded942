/*
 * Plays a small level on the real physics and checks what the ball's contact with pickups, a
 * checkpoint zone and the finish leads to. Each test calls Start first, which builds the level,
 * waits until the ball is released and only then begins to listen for coin events and sounds. Roll
 * puts the ball on its way, and the test runs frames until a pickup's component has gone or a time
 * has passed. What was heard gathers in one record, which a test may clear between two pickups.
 */
#include "economy/game_currency.h"
#include "engine/audio/audio_output.h"
#include "engine/render/particles/particle_system.h"
#include "framework/currency/currency_system.h"
#include "framework/events/event_manager.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/game_events.h"
#include "gameplay/game_global_objects.h"
#include "gameplay/level/spawn_point.h"
#include "level_elements/behaviours/collectables.h"
#include "level_elements/behaviours/end_platforms.h"
#include "level_elements/element_play_test.h"
#include "level_elements/level_file/level_file.h"

namespace test {
namespace {

using economy::GameCurrency;
using framework::CurrencySystem;
using framework::EventDelegate;
using framework::EventManager;
using OnBallConsumeCoin = gameplay::GameEvents::OnBallConsumeCoin;
using level_elements::CollectableCoin;
using testing::Contains;
using testing::Pair;

// A floor with a coin, a candy stick and a key along its middle, a coin to one side and a checkpoint zone.
class PickupsTest : public ElementPlayTest {
protected:
    // What a play has heard.
    struct Heard : Entity {
        // Counts events, not money, so anything that raises the coin event adds one here, the
        // candy stick included.
        void OnCoin(const OnBallConsumeCoin&) { ++coins; }

        int coins = 0;
        std::vector<std::pair<std::string, float>> sounds;
    };

    void Start() {
        const std::unique_ptr<Object> level = level_elements::BuildLevel(Json::Parse(
            R"({"pieces": [
                {"piece": "start", "length": 4},
                {"piece": "floor", "length": 20, "things": [
                    {"thing": "coin", "at": 3}, {"thing": "candy", "at": 6}, {"thing": "key", "at": 9},
                    {"thing": "coin", "at": 3, "x": 1.5}, {"thing": "checkpoint_zone", "at": 15, "size": [4, 2, 3]}
                ]},
                {"piece": "finish"}
            ]})",
            "pickups.level.json"));
        Place(R"({"template": "services/sound_manager_quiet"})");
        Play(*level);
        // The ball is kinematic until play lets it go, and a velocity given to it before that
        // would not carry it.
        ASSERT_TRUE(RunUntil([] { return !Ball().rigidbody->IsKinematic(); }));
        EventManager::Instance().AddListener(EventDelegate<OnBallConsumeCoin>{&heard, &Heard::OnCoin});
        AudioOutput::clipStarted.Add(&heard, [this](const AudioClip& clip, float volume) {
            heard.sounds.emplace_back(clip.Name(), volume);
        });
    }
    // The spin matches the speed for a radius of 0.5, so the ball rolls from the first step
    // without slipping: a velocity of {0, 0, 4} gives a spin of {8, 0, 0}.
    static void Roll(Vec3 from, Vec3 velocity) {
        Ball().rigidbody->SetPosition(from);
        Ball().rigidbody->SetVelocity(velocity);
        Ball().rigidbody->SetAngularVelocity(Cross(kUp, velocity) * 2.f);
    }
    // A collected pickup loses its component, so a falling count is how the tests notice a
    // collection.
    template <class T>
    static size_t Count() {
        return FindComponents<T>().size();
    }
    // Where the coins' effects are.
    static std::vector<Vec3> Sparkles() {
        std::vector<Vec3> places;
        for (const Ref<ParticleSystem>& effect : FindComponents<ParticleSystem>()) {
            // Compared by prefix, so an effect still counts when its name has something after
            // these letters.
            if (effect->object.Name().starts_with("CoinSparkle")) places.push_back(effect->object.Position());
        }
        return places;
    }
    static Object& VisualBall() { return gameplay::BallVorn::GetInstance()->object; }

    Heard heard;
};

TEST_F(PickupsTest, TheBallCollectsEachPickupOnceAndItsViewShrinksIntoTheVisualBall) {
    Start();
    // Starts with three keys so that the one collected at the end of this test is beyond the
    // limit.
    CurrencySystem::SetCurrency(GameCurrency::KEY, 3);
    const Vec3 coin = FindObject("LEVEL")->FindChild("Coin")->Position();
    Roll(coin - Vec3{0, 0, 2.5f}, {0, 0, 4});

    // Two coins were placed, and the one to the side must remain.
    ASSERT_TRUE(RunUntil([] { return Count<CollectableCoin>() == 1; }, 2));
    EXPECT_EQ(heard.coins, 1);
    EXPECT_THAT(heard.sounds, Contains(Pair("collectcoin", 0.8f)));
    // A Ref turns false once its object is destroyed, which both ends the loop below and proves
    // that the view has gone.
    const Ref<Object> view = VisualBall().FindChild("View");
    ASSERT_TRUE(view);
    EXPECT_EQ(Sparkles().size(), 1u);
    // It rises over the ball while following it, then shrinks into its middle.
    float highest = 0;
    // The view has 30 frames to rise, shrink and vanish; its highest point is taken in the ball's
    // own space, so the rolling ball's travel does not count.
    for (int frame = 0; frame < 30 && view; ++frame) {
        highest = std::max(highest, view->LocalPosition().y);
        RunFrames();
    }
    EXPECT_NEAR(highest, 1.5f, 0.01f);
    EXPECT_FALSE(view);

    // The candy stick pays as the coin does, without sparkles.
    ASSERT_TRUE(RunUntil([] { return Count<level_elements::CollectableCandyStick>() == 0; }, 2));
    EXPECT_EQ(heard.coins, 2);
    // The candy stick lies 3 m beyond the coin, so sparkles of its own would be farther away than
    // 1.5 m.
    for (const Vec3& sparkle : Sparkles()) EXPECT_LT(Distance(sparkle, coin), 1.5f);

    // A key beyond the third is lost, but it is still collected.
    heard.sounds.clear();
    // No new push is given: the ball is still rolling from the start of the test and reaches the
    // key by itself.
    ASSERT_TRUE(RunUntil([] { return Count<level_elements::CollectableKey>() == 0; }, 2));
    EXPECT_EQ(CurrencySystem::GetCurrency(GameCurrency::KEY), 3);
    EXPECT_THAT(heard.sounds, Contains(Pair("key", 1.f)));
    EXPECT_EQ(heard.coins, 2);
}

TEST_F(PickupsTest, OnlyTheBallCollects) {
    Start();
    const Object& coin = *FindComponent<CollectableCoin>()->object.Parent()->FindChild("Coin");
    Place(fmt::format(R"({{"name": "Rock", "position": [{}, {}, {}], "RigidBody": {{}},
                          "SphereCollider": {{"radius": 0.3}}}})",
                      coin.Position().x, coin.Position().y + 2, coin.Position().z));
    RunSeconds(1.5);
    // Shows that the rock did come down to the coin. Without this the unchanged counts below would
    // also hold for a rock that missed.
    EXPECT_LT(Distance(FindObject("Rock")->Position(), coin.Position()), 1);
    EXPECT_EQ(Count<CollectableCoin>(), 2u);
    EXPECT_EQ(heard.coins, 0);
}

TEST_F(PickupsTest, ACheckpointZoneCountsOnceTheBallHasRestedInIt) {
    Start();
    const Ref<Object> zone = FindObject("LEVEL")->FindChild("Checkpoint");
    ASSERT_TRUE(zone);
    int activated = 0;
    gameplay::Game::CheckpointActivatedEvent.Add(&heard, [&](int) { ++activated; });
    // Without a velocity there is no spin either, so the ball simply rests in the zone. The checks
    // at 1 s and 1.5 s bracket the time it must stay there.
    Roll(zone->Position() - Vec3{0, 0.5f, 0}, {});
    RunSeconds(1);
    EXPECT_EQ(activated, 0);
    RunSeconds(0.5);
    EXPECT_EQ(activated, 1);
    // The ball returns to the middle of the zone's floor.
    EXPECT_THAT(gameplay::SpawnPoint::GetSpawnObject()->Position(),
                IsNear(zone->Position() - Vec3{0, 0.5f, 0}));
}

TEST_F(PickupsTest, AFinishPlatformTellsWhereTheFinishIsEvenWithoutANextLevel) {
    Start();
    const Ref<Object> finish = FindObject("LEVEL")->FindChild("Level Finish");
    EXPECT_EQ(gameplay::GameGlobalObjects::FinishLine, finish);
    // The finish is registered although nothing hangs under its Next Level object.
    EXPECT_EQ(finish->FindChild("Next Level")->ChildCount(), 0);
    EXPECT_TRUE(FindObject("LEVEL")->FindChild("Level Start")->IsActiveSelf());
}

}  // namespace
}  // namespace test
