/*
 * Checks the economy's rules without booting the game: the arithmetic of points, waits and
 * buckets, and the text and JSON forms in which records, offers and settings are kept. Most tests
 * run tables of inputs against expected results, with damaged inputs next to good ones. Settings
 * travel from the preferences through a prefix into an EconomyVariableSettings, so a test must
 * store its texts before it loads them. Time is the virtual calendar's, which the tests move by
 * hand, and rejected texts are also checked by the reason they leave in the log.
 */
#include "economy/dev_tools/economy_timer.h"
#include "economy/economy.h"
#include "economy/economy_play_time_timer.h"
#include "economy/reported_events.h"
#include "engine/storage/preferences.h"
#include "services/analytics/tracking_manager.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace economy;
using namespace std::chrono_literals;
using namespace testing;
using services::AdManager;
using services::CustomAnalytics;

class EconomyRules : public EngineTest {
protected:
    // A key that isn't stored under the prefix leaves its default in place, so a test that stores
    // nothing gets the built-in settings.
    static EconomyVariableSettings Loaded(std::string_view prefix) {
        EconomyVariableSettings settings{prefix};
        settings.LoadFromPlayerPrefs(true);
        return settings;
    }
};

TEST_F(EconomyRules, ATimeEarnsAPointForEachThresholdThatItMeets) {
    const EconomyVariableSettings settings = Loaded("a_");
    // Level 1 has the thresholds 31, 24, 18, 12 and 9, and meeting one exactly is enough: 24.01
    // meets only 31 and earns 1, while 24 meets two and earns 2. A time of zero or NaN is no time
    // at all and gives -1 instead of full points.
    const std::pair<float, int> cases[] = {{31.5f, 0}, {31, 1}, {24.01f, 1}, {24, 2}, {20, 2},
                                           {9.01f, 4}, {9, 5},  {0.01f, 5},  {0, -1}, {NAN, -1}};
    for (const auto& [time, points] : cases)
        EXPECT_EQ(Economy::GetNumberOfPointsForTimeI(1, time, settings), points) << time;
    // Levels end at 54, so 55 has no thresholds and gives -1 as well.
    EXPECT_EQ(Economy::GetNumberOfPointsForTimeI(55, 10, settings), -1);

    for (int level = 1; level <= Globals::levelsCount; ++level) {
        // The thresholds must run from the slowest to the fastest without a repeat. Played at
        // exactly the nth threshold, a level then earns n points; two equal ones would earn the
        // same number twice and break the count.
        int points = 0;
        for (const float time : EconomySettings::GetTimesForLevel(level))
            EXPECT_EQ(Economy::GetNumberOfPointsForTimeI(level, time, settings), ++points) << level;
    }
}

TEST_F(EconomyRules, LevelRecordsKeepTheirTextForm) {
    // The fields are a level index from zero, the best time, the points, six start counts (one for
    // each number of points from 0 to 5) and whether the level was visited. A count of -1 marks
    // points not reached yet.
    EXPECT_EQ(LevelData::Fresh(0).Encode(), "0;0;0;-1,-1,-1,-1,-1,-1;False");

    std::vector<LevelData> records;
    // Fields after the first three are optional, the flag may be in any case and surplus fields
    // are dropped. A count list that is missing or too short becomes six zeros, not the -1s of a
    // fresh record, and a short list loses even its readable numbers.
    ASSERT_TRUE(LevelData::Decode("0;3599.99;2;0,0,3,-1,-1,-1;tRUE;extra|4;37.5;3|2;8;5;1,2", records));
    EXPECT_EQ(LevelData::Encode(records),
              "0;3599.99;2;0,0,3,-1,-1,-1;True|4;37.5;3;0,0,0,0,0,0;False|2;8;5;0,0,0,0,0,0;False");
    // The readable form names the level by its number, so index 4 prints as 5.
    EXPECT_EQ(records[1].ToString(), "[LevelData] 5 : 37.5 => 3 visited = False");
    EXPECT_FALSE(LevelData::Decode("", records));
}

TEST_F(EconomyRules, ADamagedLevelRecordComesBackFreshBetweenItsNeighbours) {
    // The samples break one rule each: a missing field, a word for a number, points outside 0 to
    // 5, a negative or NaN time, a bad count, a bad flag and an index too large for an int. The
    // replacement takes its index from its place in the list, since texts such as "x" have none to
    // offer.
    for (const std::string damaged : {"", "x", "1;fast;2", "1;9;6", "1;9;-1", "1;-9;1", "1;nan;1",
                                      "1;9;1;0,1,x,0,0,0", "1;9;1;0,1,0,0,0,0;maybe", "99999999999;9;1"}) {
        std::vector<LevelData> records;
        LevelData::Decode("0;9;5|" + damaged + "|2;30;4", records);
        EXPECT_THAT(records, ElementsAre(Field(&LevelData::currentPoints, 5), LevelData::Fresh(1),
                                         Field(&LevelData::currentPoints, 4)))
            << damaged;
    }
}

TEST_F(EconomyRules, OffersKeepTheirTextFormAndSayWhatIsWrongWithOne) {
    // A wait is written as days, hours, minutes and seconds, with bars between waits. After the
    // waits come the daily limit, the reward, a flag and the current step in the list of waits;
    // the date of the last completion stands at index 7.
    const std::string text =
        "RewardedAd;0,0,10,0|0,0,30,0|2,0,0,0;10;10;True;2;7;2026-01-14 08:30:00;True;False;"
        "True;False;True";
    Notification offer;
    ASSERT_TRUE(offer.Decode(text));
    EXPECT_EQ(offer.Encode(), text);
    EXPECT_THAT(offer.ToString(), HasSubstr("cooldowns:00:10:00, 00:30:00, 2.00:00:00\n"));

    // Decoding into a used offer replaces just the fields that the text has. This one stops after
    // the reward, so True, 2 and 7 remain from the text before. An empty list of waits is
    // accepted.
    ASSERT_TRUE(offer.Decode("Twitter;;3;4"));
    EXPECT_THAT(offer.Encode(), StartsWith("Twitter;;3;4;True;2;7;"));

    // Fields are counted from 0, and those up to index 3 are mandatory. The later ones may be
    // absent, but once present they must be readable, so a step of -1 refuses the offer.
    const std::pair<const char*, const char*> cases[] = {
        {"", "encoded is empty"},
        {"None;;1;1", "could not decode name"},
        {"Twitter;1,0,0,0;-1", "mandatory value not found at index 3"},
        {"Twitter;1,x,0,0;-1;5", "could not decode cooldowns"},
        {"Twitter;1,0,0,0;-1;5;True;-1", "could not decode currentCooldown"},
        {"Twitter;1,0,0,0;-1;5;True;0;0;yesterday", "could not decode lastCompleted"},
    };
    for (const auto& [damaged, reason] : cases) {
        EXPECT_FALSE(Notification{}.Decode(damaged)) << damaged;
        EXPECT_THAT(LogText(), HasSubstr(std::string{"Notification->Decode : "} + reason));
    }
}

TEST_F(EconomyRules, DismissingAnOfferStepsThroughItsWaitsAndCollectingHasADailyLimit) {
    Notification offer = *NotificationsManager::defaultNotifications().at(NotificationName::RewardedAd);
    // Dismissing moves to the next wait before it starts it. The first dismissal therefore gives
    // 30 minutes, not the 10 that head the list, and the one after two days wraps round to 10
    // minutes.
    for (const int seconds : {30 * 60, 2 * 86400, 10 * 60, 30 * 60}) {
        offer.Dismiss();
        EXPECT_EQ(offer.GetRemainingSeconds(), seconds);
    }
    for (int collected = 1; collected <= 10; ++collected) {
        offer.Complete();
        // Collecting goes back to the ten-minute wait, although the last dismissal had left the
        // offer on 30 minutes. The offer is ready at the very second the wait ends, until the
        // tenth collection uses up the day's limit.
        Calendar::Advance(10min - 1s);
        EXPECT_FALSE(offer.IsReady());
        Calendar::Advance(1s);
        EXPECT_EQ(offer.IsReady(), collected < 10);
    }
    // The limit follows the calendar day, not a span of 24 hours: only 12 hours and 40 minutes
    // have passed since the first collection.
    Calendar::Advance(11h);  // past midnight
    EXPECT_TRUE(offer.IsReady());
}

TEST_F(EconomyRules, DamagedSettingsFallBackOneEntryAtATime) {
    // An entry needs a valid level and exactly five times. Here just the first entry for level 1
    // and the one for level 6 qualify; the later "1;9,9" is too short and doesn't disturb the good
    // one before it.
    Preferences::SetString("a_levelTimes_",
                           "1;5,4,3,2,1|2;9,x|3|4;7,6,5,4,3,2,1|5;9,8,7|1;9,9|6;50,40,30,20,10|;|-1;3");
    // The step of -3 spoils the whole offer, so its readable reward of 77 is lost too and the
    // default of 10 stays. The Twitter text merely ends early, which is allowed, so its 77 counts.
    Preferences::SetString("a_notifications_Facebook", "Facebook;1,0,0,0;-1;77;False;-3");
    Preferences::SetString("a_notifications_Twitter", "Twitter;1,0,0,0;-1;77");
    const EconomyVariableSettings settings = Loaded("a_");

    // Saving writes out the table for all 54 levels, which shows the stored entries and the
    // defaults side by side.
    settings.SaveToPlayerPrefs();
    EXPECT_THAT(Preferences::GetString("a_levelTimes_"),
                AllOf(StartsWith("1;5,4,3,2,1|2;66,52,37,25,18|3;121,91,60,35,20|4;113,86,58,36,22|"
                                 "5;166,123,81,45,24|6;50,40,30,20,10|7;163,"),
                      EndsWith("|54;220,171,121,80,55")));
    EXPECT_EQ(settings.notifications.at(NotificationName::Facebook)->reward, 10);
    EXPECT_EQ(settings.notifications.at(NotificationName::Twitter)->reward, 77);
}

TEST_F(EconomyRules, OnlyNewerSettingsMergeAndThePlayersDataStays) {
    for (const auto& [prefix, date, cooldown] :
         {std::tuple{"old_", "2026-01-01", 1}, {"new_", "2026-01-02", 2}}) {
        Preferences::SetString(fmt::format("{}date_", prefix), date);
        Preferences::SetInt(fmt::format("{}adLocations_BackToMenu_cooldown", prefix), cooldown);
        Preferences::SetString(fmt::format("{}adLocations_BackToMenu_lastDate", prefix), date);
    }
    // The older offer stands on step 1 of two waits, and the newer one brings a single wait. After
    // the merge the kept step points past the end of the list.
    Preferences::SetString("old_notifications_Twitter", "Twitter;1,0,0,0|2,0,0,0;-1;10;True;1;4");
    Preferences::SetString("new_notifications_Twitter", "Twitter;0,1,0,0;3;50");
    EconomyVariableSettings older = Loaded("old_"), newer = Loaded("new_");

    // The date decides: older settings are refused, and so are settings of the same date, here the
    // object itself.
    EXPECT_FALSE(newer.Overwrite(&older));
    EXPECT_FALSE(older.Overwrite(&older));
    ASSERT_TRUE(older.Overwrite(&newer));

    // The cooldown is a setting and comes from the newer side. The date of the last showing
    // belongs to the player and stays.
    const AdManager::AdLocation& location = *older.adLocations.at(AdManager::AdLocationName::BackToMenu);
    EXPECT_EQ(location.cooldown, 2);
    EXPECT_EQ(location.lastDateShown, ParseDate("2026-01-01"));
    const Notification& offer = *older.notifications.at(NotificationName::Twitter);
    // Waits, limit and reward are replaced, while the flag, the step and the field after it keep
    // the player's values.
    EXPECT_THAT(offer.Encode(), StartsWith("Twitter;0,1,0,0;3;50;True;1;4;"));
    EXPECT_EQ(offer.GetCooldown(), 1h) << "the step lies past the shorter list";
}

TEST_F(EconomyRules, ListsOfSettingsAreReadWholeOrNotAtAll) {
    const auto offers = [](const char* text) {
        return EconomyVariableSettings::TryParseNotifications(Json::Parse(text, "test"), true);
    };
    // A number may also arrive as text, as the daily limit does here.
    const auto read =
        offers(R"([{"_name": "Twitter", "_cooldowns": ["0,1,0,0"], "_dailyLimit": "2", "_reward": 7}])");
    EXPECT_THAT(read.value().at(NotificationName::Twitter)->Encode(),
                StartsWith("Twitter;0,1,0,0;2;7;False;0;0;"));
    const auto locations = EconomyVariableSettings::TryParseAdLocations(
        Json::Parse(R"([{"_name": "LevelReset", "_enabled": true, "_cooldown": 5, "_delay": 6, "_type": 1}])",
                    "test"),
        true);
    EXPECT_EQ(locations.value().at(AdManager::AdLocationName::LevelReset)->appFocusDelay, 6);

    // Any of these faults gives no list at all. A wait needs all four parts, so "1,2" is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "Could not cast to object list"},
        {"[1]", "Could not cast to dict"},
        {R"([{"_name": "Twitter"}])", "Could not find _cooldowns key"},
        {R"([{"_name": "Mail"}])", "Mail is not a valid notification name"},
        {R"([{"_name": "Twitter", "_cooldowns": ["1,2"]}])", "Could not decode cooldown"},
        {R"([{"_name": 3}])", "Could not parse "},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(offers(text)) << text;
        EXPECT_THAT(LogText(), HasSubstr(reason));
    }
}

TEST_F(EconomyRules, PlayTimeHasItsMarks) {
    // The letter gives the unit and the digits the amount: m90 is 90 * 60 = 5400 seconds, h80 is
    // 80 * 3600 = 288000. An unknown letter or a missing number gives 0.
    for (const auto& [mark, seconds] :
         {std::pair{"m90", 5400}, {"h80", 288000}, {"x05", 0}, {"m", 0}, {"", 0}})
        EXPECT_EQ(EconomyPlayTimeTimer::GetTimeInSecondsForTriggerValue(mark), seconds) << mark;
    // Minutes go down to a multiple of five, so 650 seconds, nearly 11 minutes, are m10. Hours
    // stop at 99, though 400000 seconds are over 111 hours.
    for (const auto& [seconds, mark] :
         {std::pair{0, "m00"}, {299, "m00"}, {300, "m05"}, {650, "m10"}, {400000, "h99"}})
        EXPECT_EQ(EconomyPlayTimeTimer::GetPlayTimeFormatted(seconds), mark) << seconds;
}

TEST_F(EconomyRules, ACountdownShowsWhatIsLeftAndFinishesOnce) {
    const engine::Ref<EconomyTimer> timer = EconomyTimer::AddTimer(Object::Create("Timer"), 53 * 3600);
    const DateTime end = Calendar::UtcNow() + 53h + 1s;
    int finishes = 0;
    timer->OnTimerFinished.Add(timer.Get(), [&] { ++finishes; });
    timer->StartTimer();

    const std::pair<TimeSpan, const char*> cases[] = {
        {53h, "2 days 2d:5h"},  {24h, "1 day 1d:0h"}, {1h + 3min + 7s, "1h:03m:07s 1h:3m"},
        {60s, "1m:00s 1m:00s"}, {7s, "7s 0m:07s"},    {-1h, "0s 0m:00s"}};
    for (const auto& [left, texts] : cases) {
        // This leaves the 53-hour timer half a second less than the listed time, and the full
        // listed time must still show: a second that has begun counts as whole. The last case lies
        // an hour past the end and must show zero, not a negative time.
        Calendar::SetVirtual(end - left - 500ms);
        RunFrames(2);
        EXPECT_EQ(timer->GetTimeRemaining() + " " + timer->GetTimeRemainingShortened(), texts);
    }
    EXPECT_EQ(timer->GetTimeRemainingInSeconds(), 0);
    // Several frames have run since the end, yet the event came once.
    EXPECT_EQ(finishes, 1);
}

TEST_F(EconomyRules, CountsAreReportedInBuckets) {
    // A count goes to the nearest bucket, so 63 becomes 75 (12 away) and not 50 (13 away), and
    // anything beyond the last bucket stays in it. The last argument is the number of digits to
    // pad to; the minus sign comes on top of them.
    const std::pair<int, const char*> cases[] = {{7, "007"},  {15, "015"}, {37, "035"}, {49, "050"},
                                                 {50, "050"}, {63, "075"}, {88, "100"}, {150, "100"},
                                                 {0, "000"},  {-1, "-001"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(CustomAnalytics::GetRoundedValues(
                      value, CustomAnalytics::roundingValues_LivesSpentBetweenCheckpoints, 3),
                  text);
    }
    for (const auto& [value, text] : {std::pair{25, "0020"}, {35, "0040"}})
        EXPECT_EQ(CustomAnalytics::GetRoundedValues(value, CustomAnalytics::roundingValues_TotalLives, 4),
                  text);
    // Ratios are bucketed likewise and capped at 4.0; here the last argument is the number of
    // decimals.
    for (const auto& [value, text] : {std::pair{1.23f, "1.2"}, {2.5f, "2.5"}, {100.f, "4.0"}}) {
        EXPECT_EQ(CustomAnalytics::GetFloatRoundedValues(
                      value, CustomAnalytics::roundingValues_LivesRewardedSpentRatio, 1),
                  text);
    }
}

TEST_F(EconomyRules, EveryAttributionAnswerBecomesAnEvent) {
    // The collector subscribes when it is constructed, so it has to exist before the first answer
    // is handled.
    ReportedEvents events;
    // The details may stand in an "attribution" object or at the top level. In the object a
    // missing entry reads "Not available", but a lone "network" at the top level is a parse error.
    // An entry of the wrong type spoils only itself, and a null one becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"nil", "Error=NullData"},
        {"{broken", "Error=ParseError"},
        {R"({"network": "n"})", "Error=ParseError"},
        {R"({"attribution": true})", "Error=ParseError"},
        {R"({"attribution": false})", "IsOrganic=true | Error=None"},
        {R"({"attribution": {"network": "n"}})",
         "Network=n | Campaign=Not available | Creative=Not available | Action=Not available | "
         "IsOrganic=false"},
        {R"({"network": 1, "campaign": null, "creative": "c", "attribution_action": "a"})",
         "Network=ParseError | Campaign= | Creative=c | Action=a"},
    };
    for (const auto& [answer, parameters] : cases) {
        services::TrackingManager::AttributionHandler(answer);
        // Take empties the collector, so each answer is held to exactly one event of its own.
        EXPECT_THAT(events.Take(), ElementsAre(StartsWith(std::string{"Attribution | "} + parameters)))
            << answer;
    }
}

}  // namespace
}  // namespace test
