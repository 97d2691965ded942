/*
 * Boots the game with its services and checks what they fetch, count, store and report. Fixtures
 * write assets, settings or options before the boot, since the game takes them in while it starts,
 * and then steer it with Do commands and the game's own singletons. Results are read from stored
 * preferences and from the journals, whose feeds are emptied so that each check sees only new
 * entries. Counters, preferences and modes carry over within a test, so its steps can't be
 * reordered freely.
 */
#include "engine/audio/audio_output.h"
#include "engine/render/sky.h"
#include "engine/storage/preferences.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "gameplay/config/game_counter.h"
#include "gameplay/config/game_static.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/progress/game_save_manager.h"
#include "gameplay/progress/level_spawner.h"
#include "gameplay/skins/ball_skin.h"
#include "platform/journal.h"
#include "platform/services.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/services_test.h"
#include "services/social/popup_rate.h"
#include "support/loopback_server.h"

namespace test {
namespace {

using namespace gameplay;
using platform::Services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteValues : public MainServicesTest {
protected:
    // The server lives only as long as this function, so the request and its reply must both fit
    // into the wait below.
    void BootWithServer(LoopbackServer::Answer answer) {
        LoopbackServer server;
        // Serve returns the address that goes into the settings, so the server is answering before
        // the game starts.
        WriteAsset("settings.json", fmt::format(R"({{"endpoints": {{"remoteConfig": "{}"}}}})",
                                                server.Serve("/config", std::move(answer))));
        Boot();
        EXPECT_EQ(BrolvexRemoteConfig::Current().wait_time_interstitial, 20)
            << "the default, until the reply";
        Do("wait 0.2");
        // Exactly one request, also for the 503 answer: a failure isn't retried within the wait.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
};

TEST_F(RemoteValues, ComeFromTheServerAndFromTheCacheWhenItFails) {
    const auto expectServedValues = [] {
        const auto config = BrolvexRemoteConfig::Current();
        EXPECT_EQ(config.wait_time_interstitial, 5);
        EXPECT_TRUE(config.is_enable_xmas);
        // This one isn't among the served values, so 2 is the default that a partial document
        // leaves in place. The unknown "newer" does no harm either.
        EXPECT_EQ(config.DeadTimesPerAd, 2);
    };
    // The first run gets its own process, so only what it stored on disk can reach the second
    // boot, not values left in memory.
    InAnotherProcess([&] {
        BootWithServer(
            {R"({"defaultConfig": {"wait_time_interstitial": 5, "is_enable_xmas": true, "newer": 1}})"});
        expectServedValues();
    });
    // BootWithServer still expects the default 20 right after the boot, cache or not. The cached 5
    // comes into force once the server has answered 503.
    BootWithServer({.status = 503});
    expectServedValues();
}

TEST_F(RemoteValues, AFaultyDocumentIsIgnoredWholeAndReported) {
    BootWithServer({R"({"defaultConfig": {"wait_time_interstitial": 5, "DeadTimesPerAd": "often"}})"});
    Services::CrashJournal().StartFeed();
    // The document's 5 would be valid by itself, but the text given for DeadTimesPerAd discards
    // the whole, so 20 stays.
    EXPECT_EQ(BrolvexRemoteConfig::Current().wait_time_interstitial, 20);
    EXPECT_EQ(Services::CrashJournal().TakeFeed().size(), 1u);
}

TEST_F(RemoteValues, PaceTheCounters) {
    options.remoteConfig =
        R"({"IsEnableFirstDeadAd": true, "IntervalLevelToShop": 2, "times_per_ads_change_theme": 0})";
    BootAndLoad();
    GameCounter& counter = GameCounter::Instance();
    // Asks six times and marks each yes with an x. Asking is what moves the counter, so the
    // pattern shows its rhythm.
    const auto answers = [](const std::function<bool()>& ask) {
        std::string marks;
        while (marks.size() < 6) marks += ask() ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(answers([&] { return counter.IsDeadOver(); }), ".x.x.x");
    counter.ResetCounterDead();
    // A reset moves the phase: the first answer is now a yes, and the rhythm of two goes on from
    // there.
    EXPECT_EQ(answers([&] { return counter.IsDeadOver(); }), "x.x.x.");
    // With an interval of 2 the first yes comes at the fourth ask, then at each second one.
    EXPECT_EQ(answers([&] { return counter.IsForceGoShop(); }), "...x.x");
    // An interval of 0 means yes each time, and must not end in a division by zero.
    EXPECT_EQ(answers([&] { return counter.IsThemeOverAd(); }), "xxxxxx");
    EXPECT_EQ(answers(GameCounter::IsReadyToFreeBall), "..x..x");
}

using Analytics = MainServicesTest;

TEST_F(Analytics, SendsNumbersAsTextAndNothingBeforeItIsReady) {
    using Map = services::BaseAnalytics::Map;
    BootAndLoad();
    // The list at the end is exact, so the events of the boot have to be taken out of the journal
    // first.
    EventNames();
    // Logged before a frame has run on the new component, so "early" must not appear below.
    Object::Create("Unready")->Add<services::FirebaseAnalytics>()->LogEvent("early");
    auto& analytics = *services::GameAnalyticsController::Instance();
    analytics.LogLevelPlay(7);
    analytics.LogLevelStart(12, 0);
    analytics.GetAnalytics().LogEvent("mixed", Map{{"flag", true}, {"share", 0.5}});
    // An empty value costs the whole event, so "lost" is missing from the list, while the flag
    // above costs only itself.
    analytics.GetAnalytics().LogEvent("lost", Map{{"level", 1}, {"nothing", {}}});
    // A lone number stays a number under EventValue; only numbers inside a map become text.
    analytics.GetAnalytics().LogEvent("single", std::int64_t{3});

    std::vector<std::string> sent;
    for (const auto& entry : Services::EventJournal().TakeFeed())
        sent.push_back(entry.name + entry.ParametersJson());
    EXPECT_THAT(sent,
                ElementsAre("checkpoint_07{}", R"(level_start{"level":"12","current_gold":"0"})",
                            "level_start_12{}", R"(mixed{"share":"0.5"})", R"(single{"EventValue":3})"));
}

class Catalogue : public MainServicesTest {
protected:
    Catalogue() {
        WriteAsset("services/level_spawner.json", R"({"LevelSpawner": {"folder": "trial"}})");
        for (const std::string level : {"casual/a", "casual/B", "elsewhere/c", "seasonal/winter"}) {
            // The position is away from the origin so that Spawn can check that the spawner places
            // levels at zero.
            WriteAsset("trial/" + level + ".json", R"({"position": [1, 2, 3], "LevelController": {}})");
        }
        // An entry that only points to a level in another folder. The spawner must build c for it,
        // not the container.
        WriteAsset("trial/casual/entry.json",
                   R"({"LevelContainer": {"levelTemplate": "trial/elsewhere/c"}})");
        BootAndLoad();
    }

    // Destroys the level at once, so that the next FindComponent can't find this one again. The
    // name is taken first, as the reference is dead afterwards.
    static std::string Spawn() {
        LevelSpawner::Instance()->SpawnLevel();
        Object& level = FindComponent<LevelController>()->object;
        EXPECT_THAT(level.Position(), IsNear({0, 0, 0}));
        const std::string name = ReplaceAll(level.Name(), "(Clone)", "");
        level.DestroyNow();
        return name;
    }

    // Member initialisers run before the constructor's body, so both references are taken before
    // the boot and must stay valid through it.
    GameSaveManager& save = GameSaveManager::Instance();
    GameModeManager& modes = GameModeManager::Instance();
};

TEST_F(Catalogue, PlaysTheLevelsInOrderAndThenRepeatsTheLast) {
    // "a" comes before "B", so the sort ignores case; by byte value the capital would come first.
    for (const char* level : {"a", "B", "c", "c", "c"}) {
        EXPECT_EQ(Spawn(), level);
        save.SetLevelId(save.GetLevelId() + 1);
    }
    // Five wins, yet the stored number stops at 3, one past the last index of three levels.
    EXPECT_EQ(Do("pref current_level_id")["value"].Int(), 3);
    EXPECT_EQ(LevelSpawner::Instance()->GetNextLevelTemplate().Path(), "trial/elsewhere/c");
}

TEST_F(Catalogue, AStoredLevelOutOfRangeReadsAsTheNearestAndAWinStillCounts) {
    // With three levels the range is 0 to 3. INT_MAX reads as 3, so adding 1 can't overflow, and
    // the result is capped at 3 again; -1 reads as 0 and a win stores 1.
    const std::pair<int, int> cases[] = {{INT_MAX, 3}, {4, 3}, {-1, 0}, {INT_MIN, 0}};
    for (const auto& [stored, read] : cases) {
        Preferences::SetInt("current_level_id", stored);
        EXPECT_EQ(save.GetLevelId(), read) << stored;
        save.SetLevelId(save.GetLevelId() + 1);
        EXPECT_EQ(Do("pref current_level_id")["value"].Int(), std::min(read + 1, 3)) << stored;
    }
}

TEST_F(Catalogue, TheCasualLevelsCanBeReadAgainFromTheirFolder) {
    LevelSpawner& catalogue = *LevelSpawner::Instance();
    catalogue.casualLevels.clear();
    catalogue.CacheAndSortLevels();
    std::vector<std::string> paths;
    for (const Template& level : catalogue.casualLevels) paths.push_back(level.Path());
    // The entry is listed under its own path, not that of the level it points to.
    EXPECT_THAT(paths, ElementsAre("trial/casual/a", "trial/casual/B", "trial/casual/entry"));
}

TEST_F(Catalogue, EachModeKeepsItsOwnProgress) {
    GameStatic::CurrentMode = CustomMode::Xmas;
    EXPECT_EQ(Spawn(), "winter");
    // Stored for the season only: the plain key is still empty at the check further down.
    save.SetLevelId(2);
    GameStatic::CurrentMode = CustomMode::Normal;

    modes.SetMode(ModeTypes::Story01);
    EXPECT_THAT(ErrorOf(Spawn), HasSubstr("no levels for the mode Story01"));
    // The mode has no levels of its own here, so it borrows the casual ones; index 1 is then B.
    LevelSpawner::Instance()->storyLevels = LevelSpawner::Instance()->casualLevels;
    save.SetLevelId(1);
    EXPECT_EQ(Spawn(), "B");
    EXPECT_EQ(Do("pref current_level_id+Story01")["value"].Int(), 1);
    EXPECT_TRUE(Do("pref current_level_id")["value"].IsNull());

    EXPECT_FALSE(modes.IsCurrentPackUnlocked());
    modes.UnlockNextStoryPack(3);
    modes.UnlockStoryPack(0);
    EXPECT_FALSE(modes.IsLevelLockByPack(5));
    EXPECT_TRUE(modes.IsLevelLockByPack(6));
}

using SeasonalLevel = GameTest;

TEST_F(SeasonalLevel, BringsItsSkyAndMusicAndTakesTheMusicAwayAgain) {
    WriteAsset("season.json", R"({"XmasLevelController": {
        "skyboxXmas": "materials/sky/snow", "musicXmas": "sounds/bmg_xmas_2", "musicNormal": "sounds/bg01"}})");
    options.levelFile = AssetFiles::Locate("levels/dev/plank.json");
    Boot();
    Do("wait 5");
    std::vector<std::string> played;
    // The listener refers to a local vector, so it has to be removed before the test returns.
    AudioOutput::clipStarted.Add(
        &Entity::Process(), [&](const AudioClip& clip, float) { played.push_back(Assets::PathOf(&clip)); });

    const Ref<Object> level = Template{"season"}.Instantiate();
    Do("wait 0.6");
    EXPECT_EQ(Assets::PathOf(Sky::Current().get()), "materials/sky/snow");
    EXPECT_TRUE(FindComponent<BallSkinFreeClaim>());
    // Removing the level starts the normal music, which is the second entry expected below.
    level->DestroyNow();
    EXPECT_THAT(played, ElementsAre("sounds/bmg_xmas_2", "sounds/bg01"));
    AudioOutput::clipStarted.Clear();
}

class Rating : public MainServicesTest {
protected:
    Rating() {
        BootAndLoad();
        Services::EventJournal().TakeFeed();
    }

    // What the services are told from the tap on, until the prompt has gone.
    std::vector<std::string> Answer(const std::string& button) {
        Do("tap " + button);
        Do("wait 0.5");
        EXPECT_THAT(Texts(), IsEmpty());
        std::vector<std::string> names;
        for (const auto& entry : Services::EventJournal().TakeFeed()) names.push_back(entry.name);
        return names;
    }
    std::vector<std::string> Give(int stars) {
        services::PopupRate::ShowNoCapping();
        // Outlasts the intro, during which a pressed star doesn't count.
        Do("wait 1.1");
        TapButton(fmt::format("Star{}", stars));
        return Answer("PopupRate.buttonSubmit");
    }
};

TEST_F(Rating, OnlyFiveStarsLeadToTheStoreAndOnlyOnce) {
    EXPECT_THAT(Give(4), ElementsAre("RATE_BAD"));
    EXPECT_THAT(Give(5), ElementsAre("RATE_GOOD", "review_launched"));
    // A second five-star answer is still reported but doesn't launch the review again.
    EXPECT_THAT(Give(5), ElementsAre("RATE_GOOD"));
}

TEST_F(Rating, AsksAgainUntilThereIsAnAnswer) {
    services::PopupRate::Show();
    Do("wait 0.5");
    TapButton("Star5");
    Do("wait 1");
    Do("tap PopupRate.buttonSubmit");
    EXPECT_EQ(Read("PopupRate.starsClaimed").Int(), 0) << "a star pressed during the intro doesn't count";
    // Submitting without a star left the prompt open, so it can still be cancelled. A cancel
    // reports nothing and isn't an answer, which is why the next prompt may appear.
    EXPECT_THAT(Answer("PopupRate.buttonCancel"), IsEmpty());

    services::MenuRate::Show();
    Do("wait 0.5");
    EXPECT_THAT(Answer("MenuRate.buttonRate"), ElementsAre("RATE_GOOD", "link_opened"));
    services::PopupRate::Show();
    services::MenuRate::Show();
    Do("wait 0.5");
    // The tap on the rate button was an answer, so neither prompt opens any more.
    EXPECT_THAT(Texts(), IsEmpty());
}

}  // namespace
}  // namespace test
