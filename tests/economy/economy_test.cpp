/*
 * Runs the whole economy in its test scene and checks what it does to lives, points, offers,
 * stored preferences and reported events. A test stores its preferences, boots, and then leads the
 * game through its states; the economy listens to those states and is asked for the outcome
 * through its static interface. The order of states matters, because lives are taken and attempts
 * counted as play starts and results are booked at Finished. Time passes either in frames, with
 * the game running, or as a jump of the clock while the app is in the background.
 */
#include "economy/economy.h"

#include "economy/reported_events.h"
#include "engine/render/bitmap.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "framework/game_time_keeper.h"
#include "game_support/game_test.h"
#include "gameplay/game.h"
#include "services/social/share_screenshot.h"
#include "support/loopback_server.h"

namespace test {
namespace {

using namespace economy;
using namespace testing;
using gameplay::Game;
using gameplay::GameState;
using services::ShareScreenshot;
using enum GameState;
using enum NotificationName;

// The economy in its test scene, led through the states of the game.
class ArenaEconomy : public GameTest {
protected:
    // The preferences have to be in the options before Boot, which starts the economy that reads
    // them. The frame at the end lets the new objects start before a test sends states.
    void BootWith(std::vector<std::string> preferences = {}) {
        options.preferences = std::move(preferences);
        Boot("arena_economy");
        Object::Create("_GAME_")->Add<Game>();
        driver->RunFrame();
    }

    static void Go(std::initializer_list<GameState> states) {
        for (const GameState state : states) Game::SetGameState(state);
    }
    // Mode and level are set before the first state is sent, so whatever reacts to LevelLoading
    // already finds the right ones. It stops short of Playing, so entering a level costs no life.
    static void Enter(int levelNumber, GameMode mode = GameMode::Normal) {
        Game::currentGameMode = mode;
        Game::currentLevelNumber = levelNumber;
        Go({LevelLoading, LevelReady, WillSpawn, SpawningForStart, ReadyToStart});
    }
    // Stops at ReadyToStart; the caller sends Playing, and that start is counted as a new attempt.
    static void Restart() { Go({WillSpawn, SpawningForRestart, ReadyToStart}); }
    // Goes on from a death within the same attempt: it costs a life but isn't counted as another
    // start.
    static void DieAndContinue() { Go({WillSpawn, SpawningForReset, ReadyToContinue, Playing}); }

    // Starts that often, and finishes the last play in that time.
    void Play(int starts, double seconds) {
        // Only the last start is finished. The others are abandoned, but each still costs a life
        // in normal mode and counts as an attempt.
        for (int start = 0; start < starts; ++start) {
            Restart();
            Go({Playing});
        }
        const engine::Ref<GameTimeKeeper> timer = GameTimeKeeper::GetInstance();
        // Reset after the starts, so that nothing but the wait is measured, and stopped before
        // Finished, so that the time is settled when the result is booked.
        timer->ResetTimer();
        timer->StartTimer();
        driver->Wait(seconds);
        timer->StopTimer();
        Go({Finished});
    }

    // The jump of the clock falls between leaving and returning, so it counts as time away. A
    // negative number sets the clock back.
    void LeaveFor(double seconds) {
        Do("background");
        Do(fmt::format("clock {}", seconds));
        Do("foreground");
    }

    // Needs a running economy and a level from 1 to 54; outside that range GetLevelData gives
    // null, which is dereferenced here.
    static std::string Record(int levelNumber) { return Economy::GetLevelData(levelNumber)->Encode(); }

    ReportedEvents events;
};

TEST_F(ArenaEconomy, TheMainGamePlaysWithoutOne) {
    // Without Boot there is no economy. Queries answer -1, but consuming a life or a wildcard
    // succeeds, so that play isn't blocked, and the calls further down do nothing. The thresholds
    // are still there because they don't depend on an instance.
    EXPECT_EQ(Economy::lives(), -1);
    EXPECT_TRUE(Economy::ConsumeLife() && Economy::ConsumeWildcard());
    EXPECT_FALSE(Economy::AddWildcards(0));
    EXPECT_EQ(Economy::GetNumberOfPointsForTime(1, 5), -1);
    EXPECT_EQ(Economy::GetNotificationRemainingSeconds(DailyReward), -1);
    EXPECT_THAT(Economy::GetPointTimesForLevel(1), ElementsAre(31, 24, 18, 12, 9));
    Economy::CompleteNotification(DailyReward);
    Economy::ApplyNewSettings();
    Economy::Save();
    EXPECT_FALSE(Preferences::Has("kLives"));
}

TEST_F(ArenaEconomy, LivesStayWithinTheirLimitsAndEveryRequestIsAnnounced) {
    BootWith({"kLives=3"});
    std::vector<int> changes;
    Economy::LivesChangedEvent.Add(&events, [&](int change) { changes.push_back(change); });

    // Taking 5 from 3 stops at 0 and reports failure. Neither this nor the failed ConsumeLife
    // counts as a life spent.
    EXPECT_FALSE(Economy::AddLives(-5));
    EXPECT_FALSE(Economy::ConsumeLife());
    EXPECT_EQ(Economy::lives(), 0);
    EXPECT_EQ(Economy::totalLivesSpent(), 0);
    // With 1 life already there, adding INT_MAX would overflow a plain int sum; the result has to
    // be the cap of 9999.
    EXPECT_TRUE(Economy::AddLives(1) && Economy::AddLives(INT_MAX));
    EXPECT_EQ(Economy::lives(), 9999);
    // Listeners get the amount asked for, not the amount applied, and they get it for failed
    // requests too.
    EXPECT_THAT(changes, ElementsAre(-5, -1, 1, INT_MAX));
}

TEST_F(ArenaEconomy, APlayTakesLivesAndReportsWhereTheyWent) {
    BootWith();
    LeaveFor(1);  // which must not subscribe a second time
    Enter(7);
    EXPECT_THAT(events.Take(), ElementsAre(StartsWith("Level 007 | Lives Spent to Level=000000 | ")));

    // Coming back from a pause is no new start and costs nothing. With the two deaths below, the
    // play takes three lives in all, from 100 to 97.
    Go({Playing, Paused, Playing});
    DieAndContinue();
    Game::FireCheckpointActivatedEvent(2);
    // Activating the same checkpoint again reports nothing more. Reaching checkpoint 2 books the
    // two lives spent so far, the start and the first death; the second death is booked on the way
    // from there to the exit.
    Game::FireCheckpointActivatedEvent(2);
    DieAndContinue();
    Go({Paused, NoGame});
    EXPECT_EQ(Economy::lives(), 97);
    EXPECT_THAT(events.Take(), ElementsAre("Level 007 | Lives Spent between Checkpoints=00-00:001",
                                           "Level 007 | Lives Spent between Checkpoints=00-02:002",
                                           "Level 007 | Lives Spent - Checkpoint to Exit=02:0001"));

    // The wildcard pays for the whole second play, so its start and its death leave the lives at
    // 97.
    ASSERT_TRUE(Economy::ConsumeWildcard());
    Enter(7, GameMode::NormalWildcard);
    Go({Playing});
    DieAndContinue();
    Go({Paused, NoGame});
    EXPECT_EQ(Economy::lives(), 97);
    EXPECT_THAT(
        events.Take(),
        ElementsAre("Wildcard Use | Per level=Level 007 | By lives available=0097 | By lives spent=0003"));
    // The 2 in the first slot is one start from each play, at 0 points; the three deaths aren't in
    // it. The wildcard play counts like the normal one.
    EXPECT_EQ(Record(7), "6;0;0;2,-1,-1,-1,-1,-1;True");
}

TEST_F(ArenaEconomy, FinishesBookRecordsPointsAndTheStartsTheyTook) {
    BootWith();
    Enter(1);
    // 20 seconds meet the thresholds 31 and 24 of level 1, which makes 2 points. The three starts
    // go into slot 2, and the slots for 0 and 1 points, which were skipped, become 0.
    Play(3, 20);
    EXPECT_EQ(Record(1), "0;20;2;0,0,3,-1,-1,-1;True");
    EXPECT_THAT(events.Take("Attemps"),
                ElementsAre(EndsWith("=0:0000"), EndsWith("=1:0000"), EndsWith("=2:0003")));

    // 25 seconds earn just 1 point and leave the record alone, but the start is carried on. When
    // 10.5 seconds then earn 4 points, slot 4 gets 1 + 3 = 4 starts and the skipped slot 3 gets 0.
    Play(1, 25);
    Play(3, 10.5);
    EXPECT_EQ(Record(1), "0;10.5;4;0,0,3,0,4,-1;True");
    Play(1, 8);
    EXPECT_EQ(Record(1), "0;8;5;0,0,3,0,4,1;True");
    // 3 + 1 + 3 + 1 starts make 8 lives out of 100.
    EXPECT_EQ(Economy::lives(), 92);
    EXPECT_EQ(Economy::GetHighestFinishedLevel(true), 1);

    // At full points a faster time pays lives, and an equal one doesn't.
    Enter(1, GameMode::NormalWildcard);
    Play(1, 8);
    Play(1, 7.5);
    // The time improves, but the start counts stay as they were, since there are no more points to
    // reach.
    EXPECT_EQ(Record(1), "0;7.5;5;0,0,3,0,4,1;True");
    // The wildcard starts were free, so this is 92 plus the 5 lives paid for the record.
    EXPECT_EQ(Economy::lives(), 97);
    EXPECT_EQ(Economy::totalLivesRewarded(), 5);
    EXPECT_THAT(events.Take("Record"),
                ElementsAre(HasSubstr("By Level=001 - Started | Started by Lives Available=0092"),
                            HasSubstr("Achieved by Attempts=2 | Count By Users=001 - Achieved")));
}

TEST_F(ArenaEconomy, ProgressAndAWaitingWildcardSurviveARestart) {
    InAnotherProcess([&] {
        // The stored version differs from the running one, which counts as a change. This run
        // stores its own, so the next sees none.
        BootWith({"kBonusStartPoints=28", "kAppVersion=0.0.0"});
        EXPECT_TRUE(Economy::applicationVersionChanged());
        Enter(2);
        Play(2, 30);
        Economy::ConsumeWildcard();
        Economy::CompleteNotification(DailyReward);
    });
    InAnotherProcess([&] {
        BootWith();
        EXPECT_FALSE(Economy::applicationVersionChanged());
        // 30 seconds on level 2 meet 66, 52 and 37, which makes 3 points after two starts. With
        // the 28 bonus points that is 31, and the lives are 100 - 2 + 25 for the daily reward.
        EXPECT_EQ(Record(2), "1;30;3;0,0,0,2,-1,-1;True");
        EXPECT_EQ(Economy::totalPoints(), 31);
        EXPECT_EQ(Economy::lives(), 123);
        EXPECT_EQ(Economy::GetHighestFinishedLevel(false), 2);
        EXPECT_EQ(Economy::GetTotalPlayTime(), 30);
        EXPECT_NEAR(Economy::GetNotificationRemainingSeconds(DailyReward), 86400, 5);
        // The arena unlocked by those points is remembered with its wildcard still to be claimed,
        // and that claim must survive the restart.
        EXPECT_EQ(Preferences::GetString("kArenasUnlockedAtLevelFinish"), "3");
        Economy::AddWildcardsForArenaUnlock();
    });
    BootWith();
    EXPECT_EQ(Economy::wildcards(), 5);
    // Once claimed, the wildcard is no longer pending, in this run or the next.
    EXPECT_EQ(Economy::GetWildcardsForArenaUnlock(), 0);
    EXPECT_EQ(Preferences::GetInt("kLivesSpentPerPlayTime"), 2);
    EXPECT_EQ(Preferences::GetInt("kLivesRewardedPerPlayTime"), 25);
}

TEST_F(ArenaEconomy, DamagedTextsCostNoOtherProgress) {
    // Each text mixes good parts with bad ones. For example, 17 points are out of range, and arena
    // 40, "x" and the empty entry aren't arenas.
    BootWith({"kLives=7", "kLevelData_=0;9;5|1;20;17|2;40;3", "kArenasUnlockedAtLevelFinish=2,x,,40,3",
              "kTutorialLevelData=0;True;True|1;True;?|2;True;True;False;False",
              "kDateOfFirstLaunch=long ago", "kEcSettings_levelTimes_=;;|,",
              "kEcSettings_notifications_DailyReward=DailyReward;a,b,c,d;1;1"});
    EXPECT_EQ(Economy::lives(), 7);
    // The 2 comes from the tutorial records, and 5 and 3 from the levels. The level between them,
    // with its 17 points, adds nothing.
    EXPECT_EQ(Economy::totalPoints(), 2 + 5 + 3);
    // The stored text ends after three levels, and the rest are filled up with fresh records.
    EXPECT_EQ(Record(54), "53;0;0;-1,-1,-1,-1,-1,-1;False");
    EXPECT_EQ(Economy::GetLevelData(55), nullptr);
    // Arenas 2 and 3 are the readable ones, at one wildcard each.
    EXPECT_EQ(Economy::GetWildcardsForArenaUnlock(), 2);
    EXPECT_EQ(Economy::GetNotificationReward(DailyReward), 25);
}

TEST_F(ArenaEconomy, AnEconomyThatNeverStartedLeavesTheStoreAlone) {
    BootWith({"kLives=7"});
    EXPECT_FALSE(Template{"Economy"}.Instantiate()) << "a second one removes itself";
    Economy::AddLives(1);
    // Destroying a running economy saves it, so the added life reaches the store without a call to
    // Save.
    FindComponent<Economy>()->object.DestroyNow();
    EXPECT_FALSE(Economy::hasInstance());
    // Destroyed before its first frame, this one never loaded the store. Had it saved, its
    // unloaded values would have replaced the 8 lives.
    Template{"Economy"}.Instantiate()->DestroyNow();
    EXPECT_EQ(Preferences::GetInt("kLives"), 8);

    Enter(1);
    Go({Playing});  // reaches no dead economy
}

TEST_F(ArenaEconomy, TheDailyRewardFollowsTheCalendarAndCatchesAClockSetBack) {
    BootWith({"kLives=10"});
    // The first reward comes 15 minutes after the first launch: 14 are too few, and the next 60
    // seconds complete them.
    LeaveFor(14 * 60);
    EXPECT_EQ(Economy::GetActiveNotificationsCount(), 0);
    LeaveFor(60);
    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(Economy::GetActiveNotificationsCount(), 1);
        // The daily reward is counted as active but isn't listed among the offers.
        EXPECT_THAT(Economy::GetActiveNotifications(), IsEmpty());
        Economy::CompleteNotification(DailyReward);
        // Read from the store and not from the economy, which shows that collecting saves at once.
        EXPECT_EQ(Preferences::GetInt("kLives"), 10 + 25 * day);
        LeaveFor(23 * 3600);
        EXPECT_FALSE(Economy::IsNotificationReadyAndAvailable(DailyReward));
        LeaveFor(3600);
    }
    // User counts are sent once per player, so three days still give one of each.
    EXPECT_THAT(events.Take("User Count"),
                ElementsAre(EndsWith("DailyReward - Available"), EndsWith("DailyReward - Collected")));

    // The last collection was 24 hours ago, so the clock now stands four days before it. That is
    // reported, and the wait starts over at one day from the new time instead of lasting until the
    // old date returns.
    LeaveFor(-5 * 86400);
    EXPECT_THAT(events.Take("| Count"), ElementsAre("Notifications | Count=DailyReward - Cheat"));
    EXPECT_NEAR(Economy::GetNotificationRemainingSeconds(DailyReward), 86400, 2);
}

TEST_F(ArenaEconomy, AStoredOfferIsListedUntilItIsDismissed) {
    BootWith({"kEcSettings_notifications_Twitter=Twitter;2,0,0,0|3,0,0,0;-1;10;True",
              "kEcSettings_notifications_RewardedAd=RewardedAd;;10;10;True"});
    EXPECT_THAT(Economy::GetActiveNotifications(), ElementsAre(Twitter)) << "and no ad is there to watch";
    Economy::DismissNotification(Twitter);
    // Far longer than either wait of 2 or 3 days, yet the dismissed offer stays away.
    LeaveFor(30 * 86400);
    EXPECT_FALSE(Economy::RefreshActiveNotifications());
    EXPECT_THAT(Economy::GetActiveNotifications(), IsEmpty());
    EXPECT_THAT(events.Take("Twitter"), ElementsAre(EndsWith("| Count=Twitter - Closed Once"),
                                                    EndsWith("| User Count=Twitter - Closed once")));
}

TEST_F(ArenaEconomy, OnlyTimeInTheForegroundIsPlayTime) {
    BootWith({"kTotalPlayTime=290", "kLivesSpentPerPlayTime=4", "kLivesRewardedPerPlayTime=5"});
    // The hour in the background doesn't count: 290 seconds become 295, still below the mark at
    // 300.
    Do("background");
    Do("wait 3600");
    Do("foreground");
    Do("wait 5");
    EXPECT_NEAR(Economy::GetTotalPlayTime(), 295, 1);
    EXPECT_THAT(events.Take("Play Time"), IsEmpty());

    // Now the total passes 300 seconds, the mark m05. The lives of this period give 5 / 4 = 1.25,
    // reported in the bucket 1.2.
    Do("wait 10");
    EXPECT_THAT(events.Take("Play Time"),
                ElementsAre(StartsWith("Play Time | Lives - Rewarded / Spent Ratio=m05:1.2 | "
                                       "Total Lives - Rewarded / Spent Ratio=m05:4.0 | ")));
    Economy::Save();
    // The counts of the period start again from zero once they have been reported.
    EXPECT_EQ(Preferences::GetInt("kLivesSpentPerPlayTime"), 0);
}

TEST_F(ArenaEconomy, NewerSettingsRaisePointsAndNeverLowerThem) {
    // On level 3 the 70 seconds used to meet 121 and 91 but not 60. The new third threshold is 75,
    // so they earn one point more. On level 1 the 9 seconds meet none of the new times, yet the 5
    // points stay.
    BootWith({"kLevelData_=0;9;5|1;0;0|2;70;2", "kEcSettings_new_date_=2026-01-01",
              "kEcSettings_new_livesForRecord=9",
              "kEcSettings_new_levelTimes_=1;5,4,3,2,1|3;121,91,75,35,20"});
    // The new settings wait under their own prefix and change nothing until they are applied; up
    // to then the gain is only announced as bonus points, by level number.
    ASSERT_TRUE(Economy::gameDataUpdated());
    EXPECT_EQ(Economy::bonusPoints().at(3), 1);
    EXPECT_EQ(Economy::totalBonusPoints(), 1);

    Economy::ApplyNewSettings();
    Economy::Save();
    EXPECT_FALSE(Economy::gameDataUpdated());
    EXPECT_EQ(Economy::totalPoints(), 5 + 3);
    EXPECT_EQ(Economy::livesForRecord(), 9);
    EXPECT_FALSE(Preferences::Has("kEcSettings_new_date_") ||
                 Preferences::Has("kEcSettings_new_levelTimes_"));
    // Level 2 isn't in the new text and keeps its times.
    EXPECT_THAT(Preferences::GetString("kEcSettings_levelTimes_"), StartsWith("1;5,4,3,2,1|2;66,"));
}

TEST_F(ArenaEconomy, SettingsAreAskedForAgainAtEachReturnWhateverTheAnswerWas) {
    LoopbackServer server;
    const std::string address = server.Serve("/economy", {.status = 503});
    WriteAsset("deployment.json", fmt::format(R"({{"endpoints": {{"economySettings": "{}"}}}})", address));
    // The address is read from this file, so it must be set before the boot, which sends the first
    // request.
    options.game.settingsFile = AssetFiles::Locate("deployment.json");
    BootWith();
    Do("wait 0.1");
    EXPECT_THAT(LogText(), HasSubstr("Error getting new settings "));

    // An empty body, JSON without the settings it needs and plain text all leave the running
    // settings as they are and don't stop the next request.
    for (const auto& [body, line] : {std::pair{"", "No text found at adress : "},
                                     {R"({"livesForRecord": 1})", "Could not parse new settings."},
                                     {"again", "Downloaded new settings from : "}}) {
        server.Serve("/economy", {.body = body});
        LeaveFor(1);
        Do("wait 0.1");
        EXPECT_THAT(LogText(), HasSubstr(line));
    }
    // One request at the boot and one for each of the three returns.
    EXPECT_THAT(server.Requests(), AllOf(SizeIs(4), Each(Field(&LoopbackServer::Request::method, "GET"))));
    EXPECT_FALSE(Economy::gameDataUpdated());
}

TEST_F(ArenaEconomy, AnAdNetworksReportsWouldReachTheInterface) {
    BootWith();
    Economy::InitServices();
    EXPECT_FALSE(Economy::CanShowAd(Economy::AdLocationName::BackToMenu) || Economy::isRewardedAdAvailable());

    std::vector<std::string> heard;
    Economy::FinishedWatchingAdEvent.Add(&events, [&] { heard.push_back("over"); });
    Economy::FinishedWatchingRewardedAdEvent.Add(
        &events, [&](bool paid) { heard.push_back(paid ? "paid" : "unpaid"); });
    // Stands for an app that is in the background because an ad covers it; the end of the ad must
    // clear the reason.
    Globals::appBackgroundReason = AppBackgroundReason::Ad;
    Do("clock 100");
    // The network's callbacks are made by hand. "show" and "click" tell the interface nothing, the
    // two results say whether the ad was paid, and both "hide" and "failed" end it, so that the
    // game can't be left waiting.
    for (const char* state : {"show", "click", "incentivized_result_incomplete", "hide",
                              "incentivized_result_complete", "failed"})
        Economy::GetAdManager()->HZIncentivizedAdDelegate(state, "tag");

    EXPECT_THAT(heard, ElementsAre("unpaid", "over", "paid", "over"));
    EXPECT_EQ(Globals::appBackgroundReason, AppBackgroundReason::Unknown);
    Economy::Save();
    EXPECT_EQ(Preferences::GetString("kdateOfLastAdShown"), FormatDate(Calendar::UtcNow()));
}

TEST_F(ArenaEconomy, TheShareCardIsAPictureOfTheResult) {
    BootWith();
    // The card is kept at hand so that its labels and stars can be compared with the picture in
    // the file.
    const engine::Ref<Object> card = Template{"ScreenshotUI"}.Instantiate()->FindChild("Card");
    EXPECT_EQ(ShareScreenshot::screenshotImagePath(), "");

    // 67.45 seconds are split into 01 minutes, 07 seconds and 45 hundredths.
    ShareScreenshot::TakeScreenshotInstant(12, 67.45f, false);
    const std::string file = ShareScreenshot::screenshotImagePath();
    ASSERT_EQ(file, DataFolder() / "share_screenshot.png");
    const Bitmap first = Bitmap::Read(file);
    ASSERT_EQ(Vec2(first.Width(), first.Height()), Vec2(990, 612));
    std::vector<std::string> labels;
    for (const char* name : {"Ribbon/LevelNumber", "Time/Minutes", "Time/Seconds", "Time/Hundredths"})
        labels.push_back(card->FindChild(name)->Get<Text>()->text);
    EXPECT_THAT(labels, ElementsAre("12", "01", "07", "45"));

    const auto brightStars = [&](const Bitmap& picture) {
        return std::ranges::count_if(
            card->FindChild("Points")->Children(), [&](const engine::Ref<Object>& star) {
                // The picture is half the card's size and its center lies at 495, 306, half of 990
                // by 612. A star's offset from the card's center is therefore halved and added to
                // that point.
                const Vec3 fromCenter = card->InverseTransformPoint(star->Position()) / 2.f;
                return picture.At(495 + RoundToInt(fromCenter.x), 306 + RoundToInt(fromCenter.y)).r > 200;
            });
    };
    EXPECT_EQ(brightStars(first), 3);
    EXPECT_FALSE(card->FindChild("NewRecord")->IsActiveSelf());

    ShareScreenshot::TakeScreenshot(12, 30, true);
    // This variant isn't finished when the call returns, so frames must run before the file is
    // read.
    Do("wait 0.1");
    EXPECT_EQ(brightStars(Bitmap::Read(file)), 5);
    EXPECT_TRUE(card->FindChild("NewRecord")->IsActiveSelf());

    std::filesystem::remove(file);
    // A folder with something in it now holds the file's name, so the write must fail. The path of
    // the earlier, successful card must not be given out in its place.
    std::filesystem::create_directories(std::filesystem::path{file} / "in the way");
    ShareScreenshot::TakeScreenshotInstant(12, 30, true);
    EXPECT_EQ(ShareScreenshot::screenshotImagePath(), "") << "a card that wasn't written isn't offered";
}

TEST_F(ArenaEconomy, TheTestPanelShowsTheLivesAndItsButtonsWork) {
    // Boots without a Game object, as the panel works on the economy alone.
    Boot("arena_economy");
    Do("wait 0.1");
    EXPECT_EQ(Read("EconomyTestLabel.text").Text(), "Lives  = 100\n");
    for (const char* button : {"Facebook", "Twitter", "Other", "Interstitial", "Rewarded"}) TapButton(button);
    // The other services are absent here too, so the buttons must cope with that and leave their
    // answers in the log.
    EXPECT_THAT(LogText(), AllOf(HasSubstr("FB available = False"), Not(HasSubstr("new settings"))));
}

}  // namespace
}  // namespace test
