/*
 * Opens the level map of the arena game with chosen player records and checks its pages,
 * animations, dialogs and counters. OpenMap puts the records into the preferences and boots, and
 * after that a test reaches the live objects through Map and Page or changes the data through
 * Economy. Some tests call the map's methods directly instead of playing a level, then step time
 * with short waits to look at an animation halfway and at its end. The last test builds page kinds
 * of its own from templates and places them in the map.
 */
#include "economy/economy.h"
#include "economy/reported_events.h"
#include "framework/behaviours/sprite_manager.h"
#include "framework/user_prefs.h"
#include "game_support/game_test.h"
#include "ui/dialogs/map/arena_pages.h"
#include "ui/dialogs/map/scroll_area_controller.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/menu/dialog_cross_promo.h"
#include "ui/dialogs/menu/dialog_help.h"
#include "ui/dialogs/user_interface.h"

namespace test {
namespace {

using economy::Economy;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelMapTest : public GameTest {
protected:
    // Boots as a player who has consented, with these records ("id;time;points|...").
    void OpenMap(const std::string& records, bool helpViewed = true) {
        options.preferences = {"GDPR={}", "kLevelData_=" + records,
                               helpViewed ? "HelpDialogWasViewed=1" : "HelpDialogWasViewed=0"};
        Boot("arenas");
        // With helpViewed false the help is open after this wait, which the test of the help
        // relies on.
        Do("wait 8");
    }
    static ui::ScrollLevels& Map() { return *ui::UserInterface::GetInstance()->scrollLevels; }
    // The index into arenas is the arena's number, while the slots on a page count from 0:
    // Page(1).levelsBg[2] is level 3.
    static ui::ArenaLevel& Page(int number) { return *Map().arenas[number].As<ui::ArenaLevel>(); }
};

TEST_F(LevelMapTest, SlotsShowTheirRecordsAndPagesOutOfViewAreSwitchedOff) {
    // Ids count from 0. Level 1 has 5 points and is in free play, and level 2 shows the picture
    // for 3. Level 3 has no record but follows a finished level, so it can be played, while level
    // 4 cannot. The badge adds up 5 + 3 = 8.
    OpenMap("0;9;5|1;20;3");
    const auto sprites = framework::SpriteManager::GetInstance();
    ASSERT_EQ(Map().arenas.size(), 11u);
    EXPECT_EQ(Page(1).levelsBg[0]->sprite, sprites->spriteLevelFreePlay);
    EXPECT_EQ(Page(1).levelsPoints[1]->sprite, sprites->spritePoints[3]);
    EXPECT_EQ(Page(1).levelsBg[2]->sprite, sprites->spriteLevelPlayed);
    EXPECT_EQ(Page(1).levelsBg[3]->sprite, sprites->spriteLevelUnplayable);
    EXPECT_EQ(Page(1).centerUnlockedLabel->text, "8");
    EXPECT_EQ(Page(2).levelsBg[0]->sprite, sprites->spriteLevelLocked);

    Do("swipe 0.9 0.5 0.1 0.5 0.2");
    // One stroke does not bring page 9 into view, so its images must still be off.
    EXPECT_FALSE(Page(9).levelsBg[0]->IsEnabled());
    // These strokes carry the map to its far end, where the cross-promotion page is in full view
    // and page 1 has been switched off in turn.
    for (int stroke = 0; stroke < 14; ++stroke) Do("swipe 0.9 0.5 0.1 0.5 0.2");
    Do("wait 3");
    EXPECT_TRUE(Map().IsArenaCrossPromoFullyVisible());
    EXPECT_FALSE(Page(1).levelsBg[0]->IsEnabled());
    Do("tap ArenaCrossPromo.buttonGo");
    EXPECT_TRUE(ui::DialogCrossPromo::WasActionTaken());
}

TEST_F(LevelMapTest, HighlightFollowsTheFurthestFinishWithinOpenArenas) {
    OpenMap("0;30;1");
    // A digit is a finished level's points.
    const std::pair<std::string_view, int> cases[] = {
        {"", 1}, {"1-1", 4}, {"11-111", 3}, {"111111", -1}, {"3333331", 8}};
    for (const auto& [points, expected] : cases) {
        // Each case rewrites all seven levels, so nothing is left over from the case before.
        for (size_t index = 0; index < 7; ++index) {
            const bool isFinished = index < points.size() && points[index] != '-';
            Economy::GetLevelData(index + 1)->record = isFinished ? 30 : 0;
            Economy::GetLevelData(index + 1)->currentPoints = isFinished ? points[index] - '0' : 0;
        }
        const auto next = ui::ScrollLevels::GetHighlightLevel();
        EXPECT_EQ(next ? next->levelNumber : -1, expected) << points;
    }
}

TEST_F(LevelMapTest, PointsLandOneByOneAndTheFifthTurnsTheSlotToFreePlay) {
    OpenMap("0;20;3");
    Economy::GetLevelData(1)->currentPoints = 5;
    // The data already holds 5 points, and the call only plays the change from 3 to 5, which is
    // two marks. After 0.1 seconds the badge has counted the fourth. At 0.7 the fifth is still on
    // its way, and at 1.2 all is done.
    Map().ShowLevelPoints(1, 3, 5);
    Do("wait 0.1");
    EXPECT_EQ(Page(1).centerUnlockedLabel->text, "4");
    EXPECT_EQ(FindObject("Mark4")->Get<LayoutRect>()->AnchoredPosition(), Vec2(-36, -32));
    Do("wait 0.6");
    EXPECT_TRUE(Map().isAnimating);
    Do("wait 0.5");
    EXPECT_FALSE(Map().isAnimating);
    // At five points the wildcard stands at full size in place of the row of points.
    EXPECT_EQ(Page(1).levelsWildcards[0]->object.LocalScale(), Vec3{1});
    EXPECT_FALSE(Page(1).levelsPoints[0]->object.IsActiveSelf());
}

TEST_F(LevelMapTest, AnOpeningArenaScrollsWhollyIntoView) {
    OpenMap("0;30;1");
    Map().ShowUnlockArena(2, true, true);
    EXPECT_TRUE(Map().isAnimating);
    Do("wait 3");
    EXPECT_FALSE(Map().isAnimating);
    EXPECT_FALSE(Page(2).centerLockedLock->object.IsActiveSelf());
    // The right edge of each slot must not pass the view's corner 2, so a page that is cut off on
    // that side fails.
    for (const auto& slot : Page(2).levelsBg)
        EXPECT_LE(slot->GetLayoutRect().WorldRect().max.x, Map().scrollController->GetCorners(false)[2].x);
}

TEST_F(LevelMapTest, HurryingThroughTheHelpLeavesOnePictureAndMarksItViewed) {
    OpenMap("0;30;1", false);
    ReportedEvents events;
    // Three taps without a wait lead from picture 1 to picture 4 while the earlier changes are
    // still running. Afterwards only the last picture may exist, fully opaque.
    for (int page = 1; page < 4; ++page) Do("tap DialogHelp.buttonNext");
    Do("wait 1");
    EXPECT_FALSE(FindObject("Picture2") || FindObject("Picture3"));
    EXPECT_EQ(FindObject("Picture4")->Get<Image>()->color.a, 1);
    // On the last page the same button closes the dialog, which must be reported exactly once.
    Do("tap DialogHelp.buttonNext");
    Do("wait 1");
    EXPECT_THAT(events.Take("Close"), ElementsAre(HasSubstr("Close - Next")));
    EXPECT_TRUE(ui::DialogHelp::WasViewed());
}

TEST_F(LevelMapTest, TheGiftPaysOnceAndThenCountsDown) {
    OpenMap("0;30;1");
    Do("clock 1000");
    Do("tap UserInterface.buttonNotifications");
    Do("wait 1");
    EXPECT_THAT(Texts(), Contains("tap to collect"));
    // The sum is taken before the gift is collected, because lives() changes with the payment.
    const int expected =
        Economy::lives() + Economy::GetNotificationReward(economy::NotificationName::DailyReward);
    Do("tap DialogNotifications.notificationLives");
    Do("tap 0.5 0.67");
    Do("wait 3");
    EXPECT_EQ(Economy::lives(), expected);
    EXPECT_THAT(Texts(), Contains(std::to_string(expected)));
    // Once paid, the gift shows the time left as hours, minutes and seconds.
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}")));
}

TEST_F(LevelMapTest, OnlyAWatchedVideoPaysAndTheCounterFollowsEitherWay) {
    OpenMap("0;30;1");
    Do("tap UserInterface.buttonNotifications");
    Do("wait 1");
    // Only the 7 lives added by hand may count here. The unfinished video pays nothing, yet the
    // counter on screen must still catch up with the new total.
    const int lives = Economy::lives() + 7;
    Economy::FireFinishedWatchingRewardedAdEvent(false);
    Economy::AddLives(7);
    Do("wait 2");
    EXPECT_THAT(Texts(), Contains(std::to_string(lives)));

    Economy::FireFinishedWatchingRewardedAdEvent(true);
    Do("wait 3");
    EXPECT_EQ(Economy::lives(),
              lives + Economy::GetNotificationReward(economy::NotificationName::RewardedAd));
    EXPECT_THAT(Texts(), Contains(std::to_string(Economy::lives())));
}

// The map makes arena pages and the cross-promotion page. The other kinds fill their slots as well, and hand
// their parts to the map's layers.
TEST_F(LevelMapTest, PagesOfTheOtherKindsNumberTheirSlotsAndGiveThemToTheLayers) {
    // Lists the same part of all six slots as JSON, such as ["Slot1/Bg", "Slot2/Bg", and so on],
    // with a comma before each entry but the first.
    const auto slots = [](const std::string& part) {
        std::string list;
        for (int slot = 1; slot <= 6; ++slot)
            list += fmt::format(R"({}"Slot{}/{}")", slot > 1 ? ", " : "", slot, part);
        return "[" + list + "]";
    };
    const std::string common =
        R"("rectTransform": ".", "titleBg": "Plate", "titleLabel": "Title", "levelsBg": )" + slots("Bg") +
        R"(, "levelsTitle": )" + slots("Number");
    WriteAsset("arena_soon.json", R"({"template": "ArenaLevels", "ArenaLevel": null, "ArenaSoon": {)" +
                                      common + R"(, "centerBg": "Badge", "centerLabel": "Needed"}})");
    // A tutorial page is a plain one under another name.
    for (const std::string kind : {"Arena", "ArenaTutorial"}) {
        WriteAsset("page_" + kind + ".json",
                   R"({"template": "ArenaLevels", "ArenaLevel": null, ")" + kind + R"(": {)" + common +
                       R"(, "levelsPoints": )" + slots("Points") + R"(, "levelsWildcards": )" +
                       slots("Wildcard") + R"(, "levelsButton": )" + slots("Tap") + "}}");
    }
    OpenMap("");
    const auto place = [](const std::string& kind, int number) {
        const Ref<ui::Arena> page =
            Template{kind}.Instantiate(Map().scrollController->scrollRect->content->object)->Get<ui::Arena>();
        // The map and the number go in before Init and SetParenting, since the title, the slot
        // numbers and the layers depend on them.
        page->scrollLevels = &Map();
        page->arenaNumber = number;
        page->Init();
        page->SetParenting();
        return page;
    };
    const auto numbers = [](const ui::Arena& page) {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : page.levelsTitle) texts.push_back(label->text);
        return texts;
    };
    const Object& labels = Map().GetLayer(2)->object;

    const Ref<ui::Arena> soon = place("arena_soon", 10);
    EXPECT_EQ(soon->titleLabel->text, "ARENA 10");
    // An arena has six levels, so arena n starts at 6 * (n - 1) + 1. Arena 10 runs from 55 to 60,
    // and the last slot of arena 2 is level 12.
    EXPECT_THAT(numbers(*soon), ElementsAre("55", "56", "57", "58", "59", "60"));
    EXPECT_FALSE(soon->lockedAspect);
    EXPECT_EQ(soon->levelsTitle[0]->object.Parent().Get(), &labels);

    const Ref<ui::Arena> plain = place("page_Arena", 1);
    const Ref<ui::Arena> tutorial = place("page_ArenaTutorial", 2);
    EXPECT_THAT(numbers(*plain), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(tutorial->levelsButton[5]->levelNumber, 12);
    EXPECT_EQ(tutorial->levelsButton[5]->object.Parent().Get(), &Map().GetLayer(3)->object);
    for (const Ref<ui::Arena>& page : {soon, plain, tutorial}) {
        // The labels and buttons now hang under the map's layers, not under the page. Hiding a
        // page therefore has to switch off its parts one by one.
        page->isVisible = false;
        page->UpdateVisibility();
        EXPECT_FALSE(page->levelsBg[0]->IsEnabled());
        EXPECT_FALSE(page->titleLabel->IsEnabled());
    }
}

}  // namespace
}  // namespace test
