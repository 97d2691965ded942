/*
 * Runs the booted game with house ads and checks when a card appears, what it does to the game
 * behind it and when a reward is paid. Requests go through the facade of GameServicesController,
 * while time, taps and switches to the background are given to Do as text commands. Ad tells which
 * card is up, and EventNames returns the events since its last call, so a bare call clears them.
 * Options and assets have to be set before the boot that reads them.
 */
#include <thread>

#include "engine/input/input.h"
#include "platform/local/ads/house_ads.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/ads/game_services_controller.h"
#include "services/services_test.h"

namespace test {
namespace {

using platform::AdFormat;
using platform::Services;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands for the game behind an ad, and notes what reaches it.
struct Bystander : Component {
    void FixedUpdate() override { ++steps; }
    void Update() override {
        // Counts frames in which the key went down or up, so any leak of a back press through a
        // card shows.
        backKeys += Input::Keyboard(Key::Back).began || Input::Keyboard(Key::Back).ended;
        for (const Touch& touch : Input::Touches()) touches.push_back(touch.phase);
    }

    int steps = 0;
    int backKeys = 0;
    std::vector<TouchPhase> touches;
};

class Ads : public MainServicesTest {
protected:
    static services::GameServicesController& Facade() {
        // There must be an instance to dereference, so the tests boot the game before they use the
        // facade.
        return *services::GameServicesController::Instance();
    }
    static platform::Settings::Ads& Settings() { return platform::Settings::Current().ads; }

    // The reward callback is tied to the owner. By default that is the whole process; a test
    // passes a shorter-lived one to see the callback dropped.
    void AskForReward(Entity* owner = &Entity::Process()) {
        Facade().ShowReward(owner, [this] { ++rewards; });
        Do("wait 0.1");
    }
    void ComeBackAfter(int seconds) {
        Do("background");
        // The clock command moves time forward by the given seconds, so the app seems to have been
        // away that long without the test waiting.
        Do(fmt::format("clock {}", seconds));
        Do("foreground");
        Do("wait 0.1");
    }

    int rewards = 0;
};

// Thirteen years on, time stamps no longer fit in 32 bits.
constexpr double kPast2038 = 13 * 365.25 * 86400;

TEST_F(Ads, InterstitialsArePacedFromTheLastAcceptedRequest) {
    BootAndLoad();
    EXPECT_EQ(Ad(), "") << "no splash ad by default";
    for (const double yearsAhead : {0.0, kPast2038}) {
        SCOPED_TRACE(yearsAhead);
        Do(fmt::format("clock {}", yearsAhead));
        // Clears the events of the boot or of the round before, so that the lists below can be
        // exact.
        EventNames();
        int accepted = 0;
        const std::int64_t start = Facade().GetCurrentTimeStamp();
        const auto requestAt = [&](int second) {
            // Moves the clock only by what is still missing, so the waits in between don't shift
            // the schedule: second 19 is 19 s after start, however long the card took.
            Do(fmt::format("clock {}", start + second - Facade().GetCurrentTimeStamp()));
            Facade().ShowAdInterstitial([&] { ++accepted; });
        };

        requestAt(0);
        EXPECT_EQ(accepted, 1);
        EXPECT_EQ(Ad(), "interstitial");
        Do("tap 0.1 0.1");
        Do("wait 0.1");
        // The loaded pair comes last because it belongs to the next ad; the one shown here was
        // loaded before its request.
        EXPECT_THAT(EventNames(), ElementsAre("af_inters_logicgame", "inters_ad_logic", "af_inters_displayed",
                                              "inters_ad_displayed", "ad_impression_custom", "ad_impression",
                                              "af_inters_successfullyloaded", "inters_ad_loaded"));
        // Refused one second early, without even the events of a request. The refusal doesn't
        // start the 20 s over either, as the request at second 20 is accepted.
        requestAt(19);
        EXPECT_EQ(Ad(), "");
        EXPECT_THAT(EventNames(), IsEmpty());
        requestAt(20);
        EXPECT_EQ(Ad(), "interstitial");
        EXPECT_EQ(accepted, 2);
        Do("tap 0.1 0.1");
        Do("wait 0.1");
    }
}

TEST_F(Ads, ACardHoldsTheGameAndKeepsItsInputToItself) {
    BootAndLoad();
    Bystander& game = *Object::Create("Game")->Add<Bystander>();
    // A scale other than 1 shows that closing a card restores the game's own value and not the
    // default.
    Time::SetScale(0.5f);
    // The finger goes down before the card appears and is lifted while it's up, so the card sees
    // only the end of a touch.
    driver->Press({0.5f, 0.5f});
    driver->RunFrame();
    bool hasFired = false;
    // Due after 1 s of real time, yet it mustn't fire in the 2 s under the card: timers of this
    // kind are held as well.
    Timers::AfterRealTime(1, &game, [&] { hasFired = true; });
    const auto before = std::pair{game.steps, Time::Now()};

    Facade().ShowAdInterstitial();
    Do("wait 2");
    driver->Release({0.5f, 0.5f});
    Do("wait 0.1");
    EXPECT_EQ(Ad(), "interstitial") << "the end of a swipe is no tap";
    EXPECT_EQ((std::pair{game.steps, Time::Now()}), before);
    EXPECT_FALSE(hasFired);

    Do("back");
    Do("wait 0.1");
    EXPECT_EQ(Ad(), "");
    AskForReward();
    Do("tap 0.5 0.5");
    Do("ad close");
    // The touch under way is canceled for the game, not ended, and the later tap on the reward
    // card doesn't reach it.
    EXPECT_THAT(game.touches, ElementsAre(TouchPhase::Began, TouchPhase::Canceled));
    EXPECT_EQ(game.backKeys, 0);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(hasFired);
    EXPECT_LT(game.steps - before.first, 10) << "the time behind the card isn't made up for";
}

TEST_F(Ads, ARewardTakesThreeSecondsOfWatching) {
    BootAndLoad();
    AskForReward();
    EXPECT_THAT(Texts(), Contains("3 秒后获得奖励"));
    Do("background");
    Do("wait 10");
    Do("foreground");
    Do("wait 2.5");
    // The ten seconds in the background don't count. About 0.1 + 2.5 = 2.6 s have been watched,
    // and the 0.4 s left are shown rounded up to 1.
    EXPECT_THAT(Texts(), Contains("1 秒后获得奖励"));
    Do("ad close");
    Do("wait 1");
    EXPECT_EQ(rewards, 0);

    // The ad closed early is forfeited, so this request has to be watched for its own three
    // seconds.
    AskForReward();
    Do("wait 3");
    TapButton("Claim");
    Do("wait 0.1");
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, RepeatedRewardNotificationsPayOnceWhateverTheirTiming) {
    BootAndLoad();
    AskForReward();
    // Unlike the back end's thread, this one isn't waited for, so it races with the frames.
    const platform::AdEvents& events = Services::AdMediation().Events(AdFormat::Rewarded);
    std::jthread network{[&events] {
        for (int repeat = 0; repeat < 200; ++repeat) {
            events.rewardReceived({});
            events.loaded({});
            events.clicked({});
            std::this_thread::yield();
        }
    }};
    Do("ad finish");
    // All the notifications have been sent before the last wait, which gives the frames time to
    // handle what is still queued.
    network.join();
    Do("wait 0.1");
    EXPECT_EQ(rewards, 1);
    // The 200 clicks show that the notifications got through, so the single reward isn't due to
    // lost ones.
    EXPECT_THAT(EventNames(), Contains("event_video_reward_clicked").Times(200));
}

TEST_F(Ads, ARewardForAScreenThatIsGoneDoesNothing) {
    BootAndLoad();
    const Ref<Object> screen = Object::Create("Screen");
    AskForReward(screen.Get());
    // The owner goes while its ad is still up, so finishing the ad finds no one left to reward.
    screen->DestroyNow();
    Do("ad finish");
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreRarelyUntilOneSucceeds) {
    Boot();
    Settings().failLoads = true;
    // Counts whole seconds until the attempt counter changes, and gives up at 100 so that a
    // missing retry fails the test instead of hanging it.
    const auto secondsToNextAttempt = [&] {
        const auto attempts = [&] { return Read("MaxMediationController.rewardedRetryAttempt").Int(); };
        const int before = attempts();
        int seconds = 0;
        for (; attempts() == before && seconds < 100; ++seconds) Do("wait 1");
        return seconds;
    };
    // Sets the one-second steps half a second off the retries, so that a small delay can't tip a
    // count into the next second.
    Do("wait 0.5");
    // The wait doubles with each failure up to 64 s and then stays there, which the second 64
    // shows.
    for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextAttempt(), wait);
    AskForReward();
    Facade().ShowAdInterstitial();
    EXPECT_EQ(Ad(), "");

    Settings().failLoads = false;
    // Just over the longest wait, so the next attempt is sure to fall within it.
    Do("wait 65");
    EXPECT_EQ(Read("MaxMediationController.rewardedRetryAttempt").Int(), 0);
    AskForReward();
    Do("ad finish");
    EXPECT_EQ(rewards, 1) << "the request that found no ad isn't paid later";
}

TEST_F(Ads, AFailedShowPaysNothingAndLoadsAnotherAd) {
    BootAndLoad();
    Settings().failShows = true;
    AskForReward();
    EXPECT_EQ(Ad(), "");
    // The failed show has used up its ad, so the next request can only succeed if another was
    // loaded in the meantime.
    Settings().failShows = false;
    AskForReward();
    Do("ad finish");
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, WithAdsOffRewardsAreFree) {
    WriteAsset("settings.json", R"({"ads": {"off": true}})");
    // This would bring an app open ad at the start, so the empty screen below shows that the
    // switch holds for it too.
    options.preferences = {"enable_open_ad=1"};
    BootAndLoad();
    AskForReward();
    Facade().ShowAdInterstitial();
    Facade().ShowBanner();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(Texts(), IsEmpty());
    // The interstitial request is still logged as made, but nothing follows about an ad being
    // displayed.
    EXPECT_THAT(EventNames(), ElementsAre("af_inters_logicgame", "inters_ad_logic"));
}

TEST_F(Ads, TheRectangleTakesTheBannersPlace) {
    BootAndLoad();
    EventNames();
    Facade().ShowBanner();
    Do("wait 0.1");
    EXPECT_EQ(Do("events")["events"].Items().at(1)["params"]["ad_format"].Text(), "banner");
    EXPECT_FALSE(EventSystem::IsOverInterface({270, 20})) << "a swipe may start on the banner";
    Facade().ShowNative();
    EXPECT_FALSE(FindObject("HouseBanner(Clone)"));
    EXPECT_TRUE(FindObject("HouseRectangle(Clone)"));
    // Hiding the rectangle doesn't bring back the banner it replaced.
    Facade().HideNative();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Ads, AppOpenAdsBeginWithTheSecondRun) {
    // The first run has to end as a process of its own, so that only what it stored tells the next
    // boot that it took place.
    InAnotherProcess([&] {
        BootAndLoad();
        ComeBackAfter(60);
        EXPECT_EQ(Ad(), "");
    });
    Boot();
    Do("wait 1");
    EXPECT_EQ(Ad(), "app_open");
    Do("ad close");
    Do("wait 4");
    EXPECT_EQ(Scenes::ActiveName(), "game");
    ComeBackAfter(10);
    EXPECT_EQ(Ad(), "") << "too soon after the last";

    AskForReward();
    ComeBackAfter(60);
    // An app open ad doesn't cover a card that is already up, even when enough time has passed.
    EXPECT_EQ(Ad(), "rewarded");
    Do("ad close");
    // No time away is needed: the interval runs from the last app open ad, and the rewarded one in
    // between hasn't started it over.
    ComeBackAfter(0);
    EXPECT_EQ(Ad(), "app_open");
    Do("ad close");
    Do("wait 1");
    ComeBackAfter(3600);
    EXPECT_EQ(Ad(), "") << "the loaded ad has expired";
}

TEST_F(Ads, AppOpenAdsKeepComingPast2038) {
    InAnotherProcess([&] {
        BootAndLoad();
        Do(fmt::format("clock {}", kPast2038));
    });
    Boot();
    Do("wait 1");
    EXPECT_EQ(Ad(), "app_open");
    Do("ad close");
    Do("wait 4");
    ComeBackAfter(10);
    EXPECT_EQ(Ad(), "") << "too soon after the last";
    // With the waits counted, about 14 s after the last ad was closed is too soon and about 34 s
    // is enough.
    ComeBackAfter(20);
    EXPECT_EQ(Ad(), "app_open");
}

TEST_F(Ads, TheRemoteSwitchStopsEvenTheStartUpAd) {
    // Asks for an app open ad even on a first run; the remote setting has to win over this, both
    // at the start and on a return.
    options.preferences = {"enable_open_ad=1"};
    options.remoteConfig = R"({"is_disable_open_app_ad": true})";
    BootAndLoad();
    ComeBackAfter(60);
    EXPECT_EQ(Ad(), "");
}

TEST_F(Ads, SplashAndIdleInterstitialsComeWhenSwitchedOn) {
    options.remoteConfig = R"({"disable_splash_ad": false, "is_enable_auto_show_ad": true})";
    BootAndLoad();
    EXPECT_EQ(Ad(), "interstitial");
    Do("ad close");
    // The rounds add up to 87 s without an ad, because each tap starts the idle time over.
    for (int round = 0; round < 3; ++round) {
        Do("tap 0.5 0.5");
        Do("wait 29");
        EXPECT_EQ(Ad(), "");
    }
    // Long enough for the idle ad to appear and stay up for a while, so the time under the card
    // would count towards the next one if it weren't held back.
    Do("wait 60");
    Do("ad close");
    Do("wait 29");
    EXPECT_EQ(Ad(), "") << "the wait starts over when the card is closed";
    // Makes 31 s since the card was closed, so the idle limit lies between 29 and 31 s.
    Do("wait 2");
    EXPECT_EQ(Ad(), "interstitial");
}

}  // namespace
}  // namespace test
