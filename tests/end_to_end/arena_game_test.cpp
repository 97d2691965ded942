/*
 * Plays the arena game through its own boot, touches, back key and swipes, and checks what a
 * player would see: open dialogs, labels, lives, points and cards. Options and stored preferences
 * must be set before the boot that reads them. From there the fixture's helpers build on one
 * another: past the consent and help dialogs to the map, into a level, and on to a finish or a
 * fall, with waits between so that the next check meets a settled screen. Results are read from
 * the visible panels and from the static state of Game and Economy. The last test drops the script
 * and sends seeded random input through the same driver.
 */
#include <random>

#include "economy/economy.h"
#include "economy/reported_events.h"
#include "engine/core/application.h"
#include "engine/ui/ui_queries.h"
#include "game_support/game_test.h"
#include "gameplay/game.h"
#include "platform/journal.h"
#include "platform/services.h"
#include "ui/dialogs/play/dialog_pause.h"
#include "ui/dialogs/user_interface.h"

namespace test {
namespace {

using economy::Economy;
using gameplay::Game;
using gameplay::GameState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using ui::UserInterface;

// The arena game by touch alone. Every level is a straight plank, with a checkpoint a quarter of the way
// along.
class ArenaGameTest : public GameTest {
protected:
    // The plank stands in for whichever level is tapped. A test that needs a level's own file
    // resets this before it boots.
    ArenaGameTest() { options.levelFile = AssetFiles::Locate("levels/dev/plank.json"); }

    void BootToConsent() {
        Boot("arenas");
        WaitForScreen("DialogConsent");
        driver->Wait(0.2);
    }
    void Consent() {
        Tap("Age");
        Tap("Ok");
        Settle();
    }
    // Replaces the whole list of preferences, so one that a test put into the options beforehand
    // is lost. It also insists on the help dialog as the only greeting; a test that expects
    // another one goes through BootToConsent instead.
    void BootToMap(std::vector<std::string> preferences = {}) {
        options.preferences = std::move(preferences);
        BootToConsent();
        Consent();
        ASSERT_THAT(Dialogs(), ElementsAre("DialogHelp"));
        Back();
    }

    // The pause gives a dialog time to open or close before the next line looks at it. A test that
    // wants touches closer together calls the driver itself.
    void Tap(std::string_view button) {
        TapButton(button);
        driver->Wait(0.3);
    }
    void Back() {
        driver->PressBack();
        driver->Wait(0.3);
    }
    // Until input is back, and a ball that has just appeared can be moved.
    void Settle() {
        ASSERT_TRUE(driver->WaitUntil(UserInterface::touchActive, 15));
        driver->Wait(1.5);
    }
    void TapLevel(int number) { Tap(fmt::format("button level {}", number)); }
    // The first tap only opens the level's dialog; the second starts the play. It returns on the
    // map, not in a level, when the level can't be loaded.
    void Play(int number) {
        TapLevel(number);
        Tap("Play");
        Settle();
    }
    // Positions are shares of the screen with y growing upwards, so going from 0.2 to 0.8 is an
    // upward swipe, which sends the ball on along the plank. Zero swipes do nothing.
    void Push(int swipes) {
        while (swipes-- > 0) driver->Swipe({0.5f, 0.2f}, {0.5f, 0.8f}, 0.2);
    }
    // The number of swipes sets the pace: four from a fresh start earn five points, while two make
    // a slower run.
    void Finish(int swipes) {
        Push(swipes);
        WaitForScreen("DialogFinish", 20);
        Settle();
    }
    void FallOff() {
        for (int i = 0; i < 2; ++i) driver->Swipe({0.2f, 0.5f}, {0.8f, 0.5f}, 0.2);
        // The fall has to be seen first. Input may still be active while the ball is rolling to
        // the edge, and Settle alone could then return before anything has happened.
        ASSERT_TRUE(driver->WaitUntil(Game::dying, 10));
        Settle();
    }

    // The visible panels that aren't counters or buttons, by their objects' names.
    static std::vector<std::string> Dialogs() {
        // The order is kept as found, and the tests compare it too: a dialog opened over another
        // is expected after it, as DialogNoWildcards after DialogPlayPoints.
        std::vector<std::string> names;
        for (const Ref<ui::GenericDialog>& panel : FindComponents<ui::GenericDialog>()) {
            if (panel->object.Name().starts_with("Dialog")) names.push_back(panel->object.Name());
        }
        return names;
    }
    // The plank runs along z, the third item of the position, so this tells how far along it the
    // ball is.
    float BallZ() { return State()["ball"]["position"].Items()[2].Float(); }
    std::string Shown(const std::string& field) { return Read(field).Text(); }
};

TEST_F(ArenaGameTest, TheMainRoadLeadsFromTheSplashToTheSecondArena) {
    BootToMap({"kBonusStartPoints=10"});
    // One expression across several lines pins the order in which they are logged, which a search
    // for each line alone would not.
    EXPECT_THAT(LogText(),
                testing::ContainsRegex("skybox : loadtime = [0-9]+\\.[0-9]{5}\naudio.*\nEconomy.*\n"
                                       "sprite manager.*\nmenu.*\n_game_.*\nscreenshot"));
    EXPECT_TRUE(UserInterface::GetInstance()->IsHighlighting());

    TapLevel(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"关卡 1", "- - : - -", "00:31."}));
    Tap("Play");
    Settle();
    EXPECT_THAT(Screens(), IsSupersetOf({"DisplayGameTime", "DisplayGamePoints"}));
    const float start = BallZ();

    // The pause button is no swipe: it starts no clock and costs no life.
    Tap("ButtonPause");
    Tap("Resume");
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    EXPECT_EQ(Shown("DisplayAllLives.label"), "100");

    Push(1);
    // A fall before the checkpoint would not bring the ball back 20 further on, as is expected
    // below.
    ASSERT_TRUE(driver->WaitUntil([] { return std::ranges::count(VisibleTexts(), "CHECKPOINT") > 0; }, 10));
    FallOff();
    EXPECT_EQ(Game::gameState, GameState::ReadyToContinue);
    EXPECT_NEAR(BallZ(), start + 20, 0.1);
    EXPECT_EQ(Shown("DisplayAllLives.label"), "99");
    // Nine more seconds take the play's worth below the five points that it shows again after a
    // restart.
    driver->Wait(9);
    EXPECT_LT(Read("DisplayGamePoints.currentPoints").Int(), 5);

    Back();
    Tap("Restart");
    Settle();
    EXPECT_NEAR(BallZ(), start, 0.1);
    EXPECT_EQ(Read("DisplayGamePoints.currentPoints").Int(), 5);
    EXPECT_EQ(Shown("DisplayGameTime.minsecText"), "00:00.");

    // Quick enough for all five points: the 10 from the preferences become 15, which is what the
    // second arena costs.
    Finish(4);
    EXPECT_THAT(Dialogs(), ElementsAre("DialogFinish", "DialogFinish5Points"));
    EXPECT_EQ(Shown("DisplayAllPoints.label"), "15");
    Tap("Ok");

    // The new arena's card waits through a replay.
    Tap("Replay");
    Settle();
    Finish(2);
    Tap("Next");
    Settle();
    EXPECT_THAT(Dialogs(), ElementsAre("DialogWildcardAwarded"));
    EXPECT_EQ(Shown("DialogWildcardAwarded.infoLine2"), "free play card.");
    // A new player has five cards, and the award makes six.
    EXPECT_EQ(Shown("DisplayAllWildcards.label"), "6");
    Tap("Ok");
    // With 15 points the arena is open, so the tap meets the level's own lock. Without them the
    // same tap brings up DialogLockedArena.
    TapLevel(7);
    EXPECT_THAT(Dialogs(), ElementsAre("DialogLockedLevel"));
}

TEST_F(ArenaGameTest, TheBackKeyQuitsOnTheConsentDialog) {
    BootToConsent();
    // A tap at the left edge, beside the dialog, closes others such as DialogLockedArena. This one
    // must stay.
    Do("tap 0.02 0.5");
    driver->Wait(0.3);
    driver->PressBack();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_THAT(Dialogs(), ElementsAre("DialogConsent"));
}

TEST_F(ArenaGameTest, ThePlatformReportsUseOnlyOnceThePlayerHasConsented) {
    // Started before the boot, so that a report sent while booting would be caught too.
    platform::Services::EventJournal().StartFeed();
    const auto usageReports = [] {
        std::vector<std::string> names;
        for (const platform::JournalEntry& entry : platform::Services::EventJournal().TakeFeed()) {
            if (entry.name.starts_with("usage_reporting")) names.push_back(entry.name);
        }
        return names;
    };
    BootToConsent();
    EXPECT_THAT(usageReports(), IsEmpty());
    Consent();
    EXPECT_THAT(usageReports(), ElementsAre("usage_reporting_on"));
}

TEST_F(ArenaGameTest, TheBackKeyClosesOneDialogAtATimeAndThenQuits) {
    // Without a card, the tap on FreePlay has to open a second dialog over the first, which gives
    // the back key two to close.
    BootToMap({"kWildcards=0"});
    TapLevel(7);
    EXPECT_EQ(Shown("DialogLockedArena.textPointsNeeded"), "15");
    Do("tap 0.02 0.5");
    driver->Wait(0.3);
    TapLevel(1);
    Tap("FreePlay");
    EXPECT_THAT(Dialogs(), ElementsAre("DialogPlayPoints", "DialogNoWildcards"));
    Back();
    EXPECT_THAT(Dialogs(), ElementsAre("DialogPlayPoints"));
    EXPECT_FALSE(UserInterface::GetInstance()->IsHighlighting());
    Back();
    EXPECT_TRUE(UserInterface::GetInstance()->IsHighlighting());
    EXPECT_FALSE(Application::IsQuitRequested());
    Back();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ArenaGameTest, ABrokenLevelLeadsBackToTheMap) {
    // With the plank out of the way the game reads level 1 from its own asset, which the next line
    // replaces with JSON that never closes.
    options.levelFile.reset();
    WriteAsset("levels/arena/Level.01/Level.01.level.json", "{");
    BootToMap();
    Play(1);
    EXPECT_THAT(LogText(), HasSubstr("Level 1 could not be loaded"));
    EXPECT_FALSE(Read("UserInterface.blackScreen").Bool());
    TapLevel(1);
    EXPECT_THAT(Dialogs(), ElementsAre("DialogPlayPoints"));
}

// The single life goes with the first fall, the one added later with the second, and the card pays
// for the play in which the ball falls a third time. That leaves neither, so the next attempt to
// play ends at the rewards.
TEST_F(ArenaGameTest, TheLastLifeLeadsToACardOrToTheRewards) {
    BootToMap({"kLives=1", "kWildcards=1"});
    Play(1);
    FallOff();
    EXPECT_THAT(Dialogs(), ElementsAre("DialogNoLivesWildcard"));
    Tap("No");
    EXPECT_THAT(Dialogs(), ElementsAre("DialogNoLives"));
    EXPECT_TRUE(IsVisible(UserInterface::GetInstance()->outsideCloserInGame->object));

    // A life that arrives lets the play go on.
    Economy::AddLives(1);
    // Nothing is tapped here: the dialog has to close by itself once there is a life to play with.
    Settle();
    EXPECT_THAT(Dialogs(), IsEmpty());
    FallOff();
    Tap("Yes");
    Settle();
    // There is no life left to take, yet the play goes on, because a play paid for with a card
    // costs none.
    FallOff();
    EXPECT_EQ(Game::gameState, GameState::ReadyToContinue);
    EXPECT_THAT(Screens(), Contains("DisplayWildcardGame"));
    EXPECT_EQ(Economy::wildcards(), 0);

    Back();
    Tap("Menu");
    Settle();
    TapLevel(1);
    Tap("Play");
    EXPECT_THAT(Texts(), Contains("SPHERES LEFT!"));
    Tap("Reward");
    EXPECT_THAT(Dialogs(), ElementsAre("DialogNotifications"));
}

TEST_F(ArenaGameTest, LowLivesAreMentionedOncePerDip) {
    BootToMap({"kLives=20"});
    const auto warnsAfterAVisit = [this] {
        Play(1);
        Back();
        Tap("Menu");
        Settle();
        const bool warns = Dialogs() == std::vector<std::string>{"DialogLowLives"};
        // Closed, so that the next visit starts from the bare map.
        if (warns) Back();
        return warns;
    };
    EXPECT_TRUE(warnsAfterAVisit());
    EXPECT_FALSE(warnsAfterAVisit());
    // The count goes from 20 to 21 and back to 20. It ends where it was, but that is a new dip, so
    // the warning is due again.
    Economy::AddLives(1);
    Economy::ConsumeLife();
    EXPECT_TRUE(warnsAfterAVisit());
}

TEST_F(ArenaGameTest, ADoubleTapSpendsOneCard) {
    BootToMap();
    Play(1);
    Back();
    // Worked out before the first tap, which closes the dialog. Both taps then go straight to the
    // driver, with no pause in between, as shares of the screen.
    const Vec2 button =
        ScreenRect(*FindComponent<ui::DialogPause>()->object.FindChild("Content/FreePlay")).Center();
    for (int i = 0; i < 2; ++i) driver->Tap(button / Screen::Size());
    driver->Wait(0.3);
    EXPECT_EQ(Economy::wildcards(), 4);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);

    Back();
    Tap("FreePlay");
    EXPECT_THAT(Dialogs(), ElementsAre("DialogPause", "DialogGameAlreadyWildcard"));
    Back();
    EXPECT_THAT(Dialogs(), ElementsAre("DialogPause"));
    EXPECT_EQ(Economy::wildcards(), 4);
}

TEST_F(ArenaGameTest, BeatingARecordPaysLivesAndASlowerRunDoesNot) {
    // A record is the level's number counted from zero, its time in seconds and its points: here
    // level 1, in 8.5 s, for 5.
    BootToMap({"kLevelData_=0;8.5;5"});
    TapLevel(1);
    EXPECT_THAT(Dialogs(), ElementsAre("DialogPlayRecord"));
    Tap("Play");
    Settle();
    EXPECT_EQ(Shown("DisplayGameBestTime.minsecText"), "00:08.");
    Finish(4);
    EXPECT_TRUE(Read("DialogFinish.parentNewRecord").Bool());
    EXPECT_EQ(Shown("DisplayAllLives.label"), "105");
    const std::string best = Shown("DialogFinish.leftTimeMinSec");

    Tap("Replay");
    Settle();
    // Half the swipes of the first run, so it is slower than the record just set and pays no
    // lives.
    Finish(2);
    EXPECT_FALSE(Read("DialogFinish.parentNewRecord").Bool());
    EXPECT_EQ(Shown("DialogFinish.rightTimeMinSec"), best);
    EXPECT_THAT(Texts(), IsSupersetOf<testing::Matcher<std::string>>({"BEST", testing::StartsWith("-00:")}));
    EXPECT_EQ(Shown("DisplayAllLives.label"), "105");
}

TEST_F(ArenaGameTest, ASlowFinishNamesTheNextGoalAndSixtyPointsAskForARating) {
    BootToMap({"kBonusStartPoints=60"});
    Play(1);
    // The swipe starts the clock, and the time spent before the final run counts. The same four
    // swipes that earn five points from a fresh start bring only three here, so 60 become 63 and
    // the goal named is the one for 4.
    Push(1);
    Tap("ButtonReset");
    Settle();
    driver->Wait(6);
    Finish(4);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 1", "TIME FOR", "00:12."}));
    EXPECT_EQ(Shown("DialogFinish.rightTimeLabelPoint"), "4");
    EXPECT_EQ(Shown("DisplayAllPoints.label"), "63");
    Tap("Next");
    Settle();
    EXPECT_THAT(Dialogs(), ElementsAre("DialogRateOurApp"));
}

TEST_F(ArenaGameTest, NewSettingsWithBonusPointsAreTheOnlyGreeting) {
    // Taking the five times as the limits for one to five points, the stored 20 s beat 25 but not
    // 12. They are now worth 3 points instead of the 2 recorded, which is the bonus.
    options.preferences = {"kLevelData_=0;20;2", "kEcSettings_new_date_=2026-01-01",
                           "kEcSettings_new_levelTimes_=1;40,30,25,12,9"};
    BootToConsent();
    Consent();
    EXPECT_THAT(Dialogs(), ElementsAre("DialogDataUpdated"));
}

TEST_F(ArenaGameTest, AReturningPlayerPastLevelTenIsShownTheMainGame) {
    // The first run answers the consent and closes the help, so that the boot below is a returning
    // player's. Its own process keeps that run's game state out of this one.
    InAnotherProcess([this] { BootToMap(); });
    std::string records = "kLevelData_=0;9;5";
    // Numbers count from zero, so 0 to 10 are the records of levels 1 to 11.
    for (int id = 1; id < 11; ++id) records += fmt::format("|{};9;5", id);
    options.preferences = {records};
    Boot("arenas");
    WaitForScreen("DialogCrossPromo");
    EXPECT_THAT(Dialogs(), ElementsAre("DialogCrossPromo"));
}

TEST_F(ArenaGameTest, GoingToTheBackgroundPausesALevelAndReportsThePlace) {
    BootToMap();
    ReportedEvents events;
    const auto leaveAndReturn = [&] {
        Do("background");
        Do("foreground");
        return events.Take("Quit from");
    };
    EXPECT_THAT(leaveAndReturn(), ElementsAre(HasSubstr("menu:normal")));
    Play(1);
    EXPECT_THAT(leaveAndReturn(), ElementsAre(HasSubstr("level 001:start")));
    Push(1);
    EXPECT_THAT(leaveAndReturn(), ElementsAre(HasSubstr("level 001:on floor")));
    EXPECT_EQ(Game::gameState, GameState::Paused);

    // Also while the dialog is still fading from the last pause.
    driver->PressBack();
    // The driver's bare key press, unlike Back, doesn't wait, so the game goes to the background
    // while the dialog is on its way out. One dialog must be left in the end, neither none nor
    // two.
    leaveAndReturn();
    driver->Wait(1);
    EXPECT_THAT(Dialogs(), ElementsAre("DialogPause"));
}

class ArenaMonkeyTest : public ArenaGameTest, public testing::WithParamInterface<int> {};

TEST_P(ArenaMonkeyTest, NoOrderOfInputLeavesThePlayerStuck) {
    // Odd seeds start with 3 lives and so can soon run out of them; even ones have 40. The 12
    // points are three short of the second arena, so that one good finish can open it.
    BootToMap({fmt::format("kLives={}", GetParam() % 2 ? 3 : 40), "kBonusStartPoints=12"});
    std::mt19937 dice(GetParam());
    // The engine's numbers for a seed are fixed by the standard, and a plain remainder keeps them
    // so, where a library's distributions may differ. It needs at least one side.
    const auto roll = [&](size_t sides) { return dice() % sides; };
    const auto point = [&] { return Vec2{roll(100), roll(100)} / 100.f; };
    const Ref<UserInterface> screens = UserInterface::GetInstance();
    const auto isOnMap = [] { return framework::Globals::appState == framework::AppState::menu; };

    for (int step = 0; step < 500; ++step) {
        SCOPED_TRACE(step);
        const std::vector<ReachableControl> controls = ReachableControls();
        // Of the twelve, 0 to 4 tap a control, 5 to 9 are the other inputs, and 10 and 11 only
        // wait. An action that doesn't apply, such as a swipe on the map, falls through to the
        // wait as well.
        const size_t action = roll(12);
        if (action < 5 && !controls.empty()) {
            // The first level is the way off the map, so it gets more than its share.
            const auto isFirstLevel = [](const auto& found) {
                return found.control->object.Name() == "button level 1";
            };
            const auto first = std::ranges::find_if(controls, isFirstLevel);
            const Vec2 target =
                (action < 3 && first != controls.end() ? *first : controls[roll(controls.size())]).position;
            // One or two taps with no wait between them, so that double taps are tried on whatever
            // can be reached.
            for (size_t taps = 1 + roll(2); taps > 0; --taps) driver->Tap(target / Screen::Size());
        } else if (action == 5) {
            driver->Tap(point());
        } else if (action == 6) {
            // On the bare map the back key rightly quits, which would end the run at the check
            // below.
            if (!isOnMap() || !screens->currentModalDialogs.empty()) driver->PressBack();
        } else if (action == 7) {
            driver->SetInBackground(true);
            driver->SetInBackground(false);
        } else if (action == 8 && !isOnMap()) {
            driver->Swipe(point(), point(), 0.1);
        } else if (action == 9) {
            // Four swipes are enough to finish the plank, so some plays get as far as the finish
            // dialogs.
            Push(4);
            driver->Wait(roll(5));
        }
        // A third of the steps let a dialog open or close. The others wait at most four sixtieths
        // of a second, so that the next input lands in the middle of a change.
        driver->Wait(roll(3) == 0 ? 0.3 : roll(5) / 60.0);
        // Checking waits for calm, so it is done on every tenth step only, and the inputs between
        // can pile up.
        if (step % 10 != 0) continue;

        // Given time, there is something to tap, nothing hides it, and a frozen game shows why.
        const auto canGoOn = [&] {
            return UserInterface::touchActive() && !IsVisible(*screens->blackScreen) &&
                   !ReachableControls().empty() && (Time::Scale() != 0 || !Dialogs().empty()) &&
                   (Time::Scale() == 0) ==
                       (Game::gameState == GameState::Paused || Game::gameState == GameState::CanceledSpawn);
        };
        ASSERT_TRUE(driver->WaitUntil(canGoOn, 15))
            << EnumName(Game::gameState) << testing::PrintToString(Dialogs());
        ASSERT_FALSE(Application::IsQuitRequested());
    }
    // A run that never left the map would pass all the checks above without testing much.
    EXPECT_GT(Economy::totalLivesSpent() + Economy::totalWildcardsSpent(), 0) << "no level was played";
}

// The end of the range is left out: seeds 1 to 8, four with few lives and four with many.
INSTANTIATE_TEST_SUITE_P(Seeds, ArenaMonkeyTest, testing::Range(1, 9));

}  // namespace
}  // namespace test
