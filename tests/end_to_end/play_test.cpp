/*
 * Plays whole rounds of the main game by touch and checks screens, coins, keys, hearts, levels and
 * ads. A test sets its remote values or settings first, boots with GoHome, and then brings about a
 * win with RollToTheFinish or a loss with Fall and Lose. Watched and closed ads are told apart
 * throughout, because only a watched one may give its reward. Progress shows in the home screen's
 * title and in the preferences. The last tests open screens that no button leads to by calling the
 * game's code or by placing a template.
 */
#include "game_support/main_game_test.h"
#include "gameplay/config/game_static.h"
#include "gameplay/level/level_controller.h"
#include "level_elements/behaviours/collectables.h"
#include "ui/menus/home/level_panels.h"
#include "ui/menus/home/menu_home.h"
#include "ui/menus/in_game/hud_parts.h"
#include "ui/menus/menu_message.h"
#include "ui/menus/modes/menu_mode_story.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Whole plays of the main game, by touch, from the start scene on.
class PlayTest : public MainGameTest {
protected:
    void Fall() {
        const int falls = Read("GameManager.failCount").Int();
        // Loops until the game itself has counted one more fall, with a sideways swipe every
        // eighth round. After 40 rounds the assertion leaves this helper, so a ball that never
        // falls cannot hang the test.
        for (int swipes = 0; Read("GameManager.failCount").Int() == falls; ++swipes) {
            ASSERT_LT(swipes, 40);
            if (swipes % 8 == 0) Do("swipe 0.3 0.4 0.7 0.4 0.15");
            Do("wait 0.5");
        }
        // Gives the ball time to drop in again, so that the next Fall starts from a running play.
        Do("wait 1.5");
    }
    void Lose() {
        // A play has three hearts, so this needs a full row on entry.
        for (int i = 0; i < 3; ++i) Fall();
        WaitForScreen("MenuLose");
        Do("wait 0.5");
    }
    static int Hearts() {
        // A lost heart keeps its icon object, and only the icon's first child is switched off.
        // Counting the icons alone would not show the loss.
        return static_cast<int>(std::ranges::count_if(FindComponents<ui::UILive>(), [](const auto& icon) {
            return icon->object.Child(0).IsActiveSelf();
        }));
    }
    int Pref(const std::string& key) { return Do("pref " + key)["value"].Int(); }
    std::string Title() { return Read("MenuHome.labelLevel").Text(); }
};

TEST_F(PlayTest, AWinPaysItsCoinsOnceAndLeadsToTheNextLevelWhichSurvivesARestart) {
    InAnotherProcess([this] {
        GoHome();
        EXPECT_EQ(Title(), "关卡 1");
        RollToTheFinish();
        EXPECT_EQ(Read("MenuInGame.labelCoinConsume").Text(), "30");
        WaitForScreen("MenuWin");
        EXPECT_EQ(Read("MenuWin.labelLevel").Text(), "关卡 1");
        // The way out without an ad is not offered at once, hence the wait before Collect.
        EXPECT_FALSE(Read("FeatureMultipleBonus.buttonSkip").Bool());
        Do("wait 4");
        // However often Collect is hit, the coins may be paid only once: one currency event, and
        // 30 coins in the next run.
        Hammer(*FindObject("Collect"));
        WaitForHome();
        const std::vector<std::string> events = EventNames();
        EXPECT_THAT(events, IsSupersetOf({"level_start_1", "level_complete_1", "af_level_achieved"}));
        EXPECT_THAT(events, Contains("earn_virtual_currency").Times(1));
    });
    GoHome();
    EXPECT_EQ(Title(), "关卡 2");
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Keys(), 1);
}

TEST_F(PlayTest, OnlyAnAdWatchedToItsEndMultipliesTheCoins) {
    GoHome();
    RollToTheFinish();
    WaitForScreen("MenuWin");
    Do("wait 4");
    Do("tap FeatureMultipleBonus.buttonWatchAds");
    Do("ad close");
    Do("wait 3");
    // Nothing has been paid yet at this point: the ad was closed early, and the plain 30 come only
    // with Collect.
    EXPECT_EQ(Coins(), 0);

    // The factor is read before the button is hit, as the total depends on it: a 3 on the bar must
    // end in 90 coins. Collect then leads home without adding another 30.
    const int multiplier = Read("BonusBar.bonus").Int();
    EXPECT_GE(multiplier, 2);
    Hammer(*FindObject("Multiply"));
    WatchAd();
    Hammer(*FindObject("Collect"));
    WaitForHome();
    EXPECT_EQ(Coins(), 30 * multiplier);
}

TEST_F(PlayTest, ThreeFallsLoseThePlayWhichIsRefilledOrRestarted) {
    GoHome();
    Do("tap 0.5 0.5");
    Lose();
    EXPECT_EQ(Hearts(), 0);
    // Three falls are one lost play, so they report a single failure.
    EXPECT_THAT(EventNames(), Contains("level_fail").Times(1));
    Do("tap MenuLose.buttonRefill");
    WatchAd();
    EXPECT_THAT(Screens(), ElementsAre("MenuInGame"));
    // The refill continues the same play with all hearts back, which is also what the next Lose
    // needs.
    EXPECT_EQ(Hearts(), 3);

    Lose();
    // The restart button is held back at first and must be there after three seconds.
    EXPECT_FALSE(Read("MenuLose.buttonRestart").Bool());
    Do("wait 3");
    Do("tap MenuLose.buttonRestart");
    WaitForHome();
    EXPECT_EQ(Title(), "关卡 1");
}

TEST_F(PlayTest, ASkipAfterAFallReachesTheCheckpointAndGivesALife) {
    GoHome();
    Do("tap 0.5 0.5");
    Fall();
    EXPECT_EQ(Hearts(), 2);
    Do("tap MenuInGame.buttonSkip");
    WatchAd();
    // Item 2 of the position is the distance along the track, and the checkpoint lies beyond 20.
    // The skip also restores the heart lost before, from 2 to 3, and is not offered again after
    // the next fall.
    EXPECT_GT(State()["ball"]["position"].Items()[2].Float(), 20);
    EXPECT_EQ(Hearts(), 3);
    Fall();
    EXPECT_FALSE(Read("MenuInGame.buttonSkip").Bool());
}

TEST_F(PlayTest, WithTheGameSwitchedOffAFallOffersNoSkipAndTheBallComesBack) {
    remoteExtras = R"("is_disable_game": true)";
    GoHome();
    Do("tap 0.5 0.5");
    Do("wait 5");
    EXPECT_EQ(State()["errors"].Int(), 0);
    EXPECT_FALSE(Read("MenuInGame.buttonSkip").Bool());
    // Item 1 is the height. A ball that had fallen without coming back would be far below -20
    // after five seconds.
    EXPECT_GT(State()["ball"]["position"].Items()[1].Float(), -20);
}

TEST_F(PlayTest, ThePauseMenuResumesOrGoesHome) {
    GoHome();
    Do("swipe 0.5 0.4 0.5 0.5 0.3");
    for (const std::string button : {"buttonResume", "buttonMainMenu"}) {
        Do("wait 0.5");
        Do("tap MenuInGame.buttonPause");
        Do("wait 0.5");
        EXPECT_EQ(State()["gameState"].Text(), "Paused");
        Do("tap MenuPause." + button);
        // Pausing must not leave the clock stopped, whichever way the menu is left.
        EXPECT_EQ(State()["timeScale"].Float(), 1);
    }
    Do("ad close");
    WaitForHome();
}

TEST_F(PlayTest, TheNextLevelBeyondTheFinishIsOnlyAPicture) {
    GoHome();
    EXPECT_EQ(FindComponents<level_elements::CollectableKey>().size(), 2u);
    // The copy of the next level brings its pieces along but no second controller, so the running
    // level stays the only one in charge.
    EXPECT_EQ(FindComponents<gameplay::LevelController>().size(), 1u);
    const Ref<Object> copy = FindObject("Next Level")->Child(0);
    EXPECT_FALSE(copy->FindChild("Backdrop"));
    EXPECT_FALSE(copy->FindChild("Level Start")->IsActiveSelf());
    EXPECT_TRUE(gameplay::LevelController::Instance()->GetStartObject()->IsActiveSelf());
}

TEST_F(PlayTest, WithoutAnyAdTheWinAndLoseMenusCanStillBeLeft) {
    // With these settings no ad ever loads. Both menus must then still be left by their free
    // buttons, with the plain 30 coins paid.
    WriteAsset("no_ads.json", R"({"ads": {"failLoads": true}})");
    options.game.settingsFile = AssetFiles::Locate("no_ads.json");
    GoHome();
    Do("tap 0.5 0.5");
    Lose();
    Do("tap MenuLose.buttonRefill");
    Do("wait 3");
    Do("tap MenuLose.buttonRestart");
    WaitForHome();
    RollToTheFinish();
    WaitForScreen("MenuWin");
    Do("wait 1");
    Do("tap FeatureMultipleBonus.buttonWatchAds");
    CollectAndGoHome();
    EXPECT_EQ(Coins(), 30);
}

TEST_F(PlayTest, StoryModeOpensAtItsLevelAndItsPacksOneByOne) {
    remoteExtras = R"("min_level_unlock_story_mode": 1, "times_show_free_ball": 99)";
    GoHome();
    TapButton("Story");
    Do("wait 0.5");
    // The remote value 1 counts from 0 while the text counts from 1, hence level 2. One win is
    // enough to open the mode.
    EXPECT_THAT(Texts(), Contains("UNLOCK ON\n LEVEL 2"));
    Do("tap MenuLockByLevel.buttonClose");
    Do("wait 0.5");
    const auto win = [this] {
        // The keys go back to 0 before each roll, so they do not pile up over the test's four
        // wins.
        framework::CurrencySystem::SetCurrency(economy::GameCurrency::KEY, 0);
        RollToTheFinish();
        WaitForScreen("MenuWin");
    };
    win();
    CollectAndGoHome();

    TapButton("Story");
    WatchAd();
    WaitForHome();
    EXPECT_EQ(Pref("unlocked_mode_story_pack"), 0);
    // A pack has three levels. Two wins lead home as usual, and the third offers the next pack,
    // which begins at level 4.
    for (int level = 1; level < 3; ++level) {
        win();
        CollectAndGoHome();
    }
    win();
    Do("wait 1");
    EXPECT_FALSE(Read("MenuWin.panelCasualBonus").Bool());
    Do("tap MenuWin.buttonUnlockStoryLevel");
    WatchAd();
    WaitForHome();
    EXPECT_EQ(Pref("unlocked_mode_story_pack"), 1);
    EXPECT_EQ(Title(), "关卡 4");
    TapButton("Casual");
    WaitForHome();
    // The story levels did not move the normal progress, which is still at level 2 from the single
    // win before.
    EXPECT_EQ(Title(), "关卡 2");
}

TEST_F(PlayTest, TheSeasonalLevelLastsOnePlayAndSkipsNoLevel) {
    GoHome();
    Do("tap MenuHome.buttonXmasMode");
    WatchAd();
    WaitForHome();
    EXPECT_FALSE(Read("MenuHome.buttonXmasMode").Bool());
    RollToTheFinish();
    EXPECT_EQ(Read("MenuInGame.labelLevel").Text(), "Merry Christmas");
    WaitForScreen("MenuWin");
    CollectAndGoHome();
    // The seasonal win does not count as level 1, so the title stays there and the seasonal button
    // is offered again.
    EXPECT_EQ(Title(), "关卡 1");
    EXPECT_TRUE(Read("MenuHome.buttonXmasMode").Bool());
    EXPECT_EQ(Pref("is_xmas_unlocked"), 1);
}

TEST_F(PlayTest, TheSeasonalPopupStepsAsideOrLeadsToTheSeasonalLevelForAWatchedAd) {
    remoteExtras = R"("times_show_popup_xmas": 1)";
    GoHome();
    EXPECT_THAT(Screens(), Contains("PopupBonusXmas"));
    Do("tap PopupBonusXmas.buttonSkip");
    Do("wait 1");
    EXPECT_THAT(Screens(), ElementsAre("MenuHome"));

    RollToTheFinish();
    WaitForScreen("MenuWin");
    CollectAndGoHome();
    EXPECT_THAT(Screens(), Contains("PopupBonusXmas"));
    // An ad that is closed early gives nothing, and the offer stays.
    Do("tap PopupBonusXmas.buttonPlay");
    Do("ad close");
    Do("wait 1");
    EXPECT_THAT(Screens(), Contains("PopupBonusXmas"));
    // The mode may change only after the ad has been watched to its end.
    EXPECT_EQ(gameplay::GameStatic::CurrentMode, gameplay::CustomMode::Normal);

    Do("tap PopupBonusXmas.buttonPlay");
    WatchAd();
    WaitForHome();
    EXPECT_EQ(Pref("is_xmas_unlocked"), 1);
    EXPECT_THAT(Screens(), Not(Contains("PopupBonusXmas")));
    RollToTheFinish();
    EXPECT_EQ(Read("MenuInGame.labelLevel").Text(), "Merry Christmas");
}

TEST_F(PlayTest, TheRatingPopupComesAtItsLevel) {
    remoteExtras = R"("LevelToShowRate": 1)";
    GoHome();
    EXPECT_THAT(Screens(), Not(Contains("PopupRate")));
    RollToTheFinish();
    WaitForScreen("MenuWin");
    CollectAndGoHome();
    EXPECT_THAT(Screens(), Contains("PopupRate"));
}

TEST_F(PlayTest, TheScreensThatNoButtonOpensWork) {
    GoHome();
    ui::MenuMessage::Show("你好");
    Do("wait 0.5");
    EXPECT_THAT(Texts(), Contains("你好"));
    Do("tap MenuMessage.buttonClose");

    gameplay::GameStatic::HomeAction = gameplay::HomeAction::GoStoryMode;
    gameplay::GameStatic::DoActionGoToStoryMode();
    for (const int pack : {0, 1}) {
        Do("wait 3");
        TapButton("Unlock");
        WatchAd();
        // The preference holds the index of the pack opened last, so the two rounds store 0 and
        // then 1.
        EXPECT_EQ(Pref("unlocked_mode_story_pack"), pack);
    }
    Do("tap MenuModeStory.buttonBack");
    Do("wait 0.5");
    EXPECT_THAT(Screens(), ElementsAre("MenuHome"));
}

TEST_F(PlayTest, TheLevelPickerThatNoScreenOpensRestartsAtTheChosenLevel) {
    GoHome();
    const Ref<Object> picker =
        Template{"ui/menus/parts/level_picker"}.Instantiate(ui::MenuHome::Instance()->object);
    Do("wait 0.5");
    // The picker is inactive half a second after it is placed, so the test switches it on itself.
    EXPECT_FALSE(picker->IsActiveSelf());

    picker->SetActive(true);
    Do("tap PanelListLevel.buttonLevel");
    picker->Get<ui::PanelListLevel>()->SpawnLevelList();
    Do("wait 0.5");
    EXPECT_THAT(Texts(), IsSupersetOf({"1", "4", "9"}));
    // This is a copy, because State() returns a fresh value each time. The iterator and the end it
    // is compared with must come from the same list.
    const auto buttons = State()["buttons"].Items();
    const auto four =
        std::ranges::find_if(buttons, [](const Json& button) { return button["text"].Text() == "4"; });
    ASSERT_NE(four, buttons.end());
    // The level is found by its text and tapped at the place that the state reports for it.
    driver->Tap({(*four)["x"].Float(), (*four)["y"].Float()});
    WaitForHome();
    EXPECT_EQ(Title(), "关卡 4");
}

TEST_F(PlayTest, ASeasonalShortcutGoesStraightToTheSeasonalLevel) {
    WriteAsset("ui/seasonal_shortcut.json",
               R"({"template": "ui/kit/button", "ButtonCustomMode": {"mode": "Xmas"}})");
    GoHome();
    Template{"ui/seasonal_shortcut"}.Instantiate(ui::MenuHome::Instance()->object)->SetName("Shortcut");
    Do("wait 0.5");
    TapButton("Shortcut");
    // The shortcut sets the mode right at the tap, with no ad in between.
    EXPECT_EQ(gameplay::GameStatic::CurrentMode, gameplay::CustomMode::Xmas);
    WaitForHome();
    RollToTheFinish();
    EXPECT_EQ(Read("MenuInGame.labelLevel").Text(), "Merry Christmas");
}

}  // namespace
}  // namespace test
