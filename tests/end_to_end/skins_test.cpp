/*
 * Plays the game from the home screen on by taps, swipes, ads and jumps of the clock, and checks
 * what the player then has: the skin on the ball, the coins, the logged events and the stored
 * preferences. Starting preferences go into options.preferences before GoHome(), so that the
 * session begins with them. InAnotherProcess() runs an earlier session, whose stored state the
 * test's own process then finds as after a restart. The worn skin is read from the objects in the
 * scene, not from the shop's records. Offers and prizes are noted before they are claimed and
 * compared with the result afterwards.
 */
#include "economy/game_currency.h"
#include "economy/shop/shop_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_queries.h"
#include "framework/currency/currency_system.h"
#include "framework/game_ultilities.h"
#include "game_support/main_game_test.h"
#include "gameplay/skins/ball_skin.h"
#include "ui/menus/chest/popup_chest.h"
#include "ui/menus/free_coins/free_coin_buttons.h"
#include "ui/menus/free_skins/free_ball_buttons.h"
#include "ui/menus/free_skins/popup_free_ball.h"
#include "ui/menus/shop/ui_shop_ball.h"
#include "ui/menus/skin_showcase.h"

namespace test {
namespace {

using namespace economy;
using framework::CurrencySystem;
using testing::AllOf;
using testing::Contains;
using testing::FloatNear;
using testing::Gt;
using testing::Lt;

// Getting skins and coins, by touch, from the home screen on.
class SkinsTest : public MainGameTest {
protected:
    void OpenShop() {
        Do("tap MenuHome.buttonShop");
        Do("wait 0.5");
    }
    // Searches the shop's cells in the scene for the one whose item has this key and gives its
    // named child. The shop has to be open first; an unknown key throws, so the test fails here
    // and not at some later check.
    static Object& Cell(std::string_view key, std::string_view part) {
        for (const Ref<ui::UIShopBall>& cell : FindComponents<ui::UIShopBall>()) {
            if (cell->GetShopItem().Key == key) return *cell->object.FindChild(part);
        }
        throw std::runtime_error{"no such cell"};
    }

    // The skin is the holder's first child, and its name without the suffix is the skin's key:
    // "soccer(Clone)" gives "soccer". The holder must have a child.
    static std::string SkinOn(const Object& holder) {
        return ReplaceAll(holder.Child(0).Name(), "(Clone)", "");
    }
    static std::string Worn() { return SkinOn(*FindObject("DummyBall")); }
};

// The purchase is made in a process of its own, so the last two checks can pass only on what that
// process stored.
TEST_F(SkinsTest, ASkinIsPreviewedBoughtOnceWornInPlayAndStillWornAfterARestart) {
    InAnotherProcess([this] {
        options.preferences = {"currency_type_0=400"};
        GoHome();
        OpenShop();
        EXPECT_THAT(Texts(), Contains("150"));
        // A tap on the picture changes the preview alone: the ball in the scene and the Worn mark
        // stay with the default skin.
        Tap(Cell("soccer", "Picture"));
        EXPECT_EQ(SkinOn(*FindObject("PreviewBall")), "soccer");
        EXPECT_EQ(Worn(), "default");
        EXPECT_TRUE(Cell("default", "Worn").IsActiveSelf());

        // 400 - 150 = 250, however often the button is touched: a second charge would leave 100
        // coins, and a second unlocking would log the event twice.
        Hammer(Cell("soccer", "BuyCoin"));
        EXPECT_EQ(Coins(), 250);
        EXPECT_THAT(EventNames(), Contains("unlock_item_soccer").Times(1));
        EXPECT_FALSE(Cell("default", "Worn").IsActiveSelf());

        Do("tap MenuShop.buttonBack");
        WaitForHome();
        Do("swipe 0.5 0.4 0.5 0.6 0.2");
        WaitForScreen("MenuInGame");
        EXPECT_EQ(Worn(), "soccer");
        EXPECT_TRUE(FindObject("Z Camera"));
        EXPECT_FALSE(FindObject("PreviewCamera"));
    });
    GoHome();
    EXPECT_EQ(Worn(), "soccer");
    EXPECT_EQ(Coins(), 250);
}

TEST_F(SkinsTest, OnlyAnAdWatchedToItsEndUnlocksASkin) {
    GoHome();
    // The skins for an ad come last in the shop: the list opens scrolled down to them.
    Preferences::SetString("shop_ball_anchor", "0|3000");
    OpenShop();
    // An ad closed early must earn nothing, yet leave the button working for the second try, which
    // is watched to the end.
    Tap(Cell("rainbow", "BuyAd"));
    Do("ad close");
    Do("wait 3");
    EXPECT_EQ(Worn(), "default");
    Hammer(Cell("rainbow", "BuyAd"));
    WatchAd();
    EXPECT_EQ(Worn(), "rainbow");
    EXPECT_THAT(EventNames(), Contains("unlock_item_rainbow").Times(1));
}

TEST_F(SkinsTest, TheShopReturnsToAStoredScrollPositionOnlyIfItIsOnTheList) {
    GoHome();
    // A position is x and y parted by a bar, with a point for decimals. Only the first case
    // qualifies. The others have a decimal comma, a y past the end, a y before the start, an x
    // other than 0, or no bar, and each must open the list at 0.
    const std::pair<const char*, float> cases[] = {{"0|700.5", 700.5f}, {"0|700,5", 0}, {"0|99999", 0},
                                                   {"0|-300", 0},       {"400|700", 0}, {"700", 0}};
    for (const auto& [stored, expected] : cases) {
        Preferences::SetString("shop_ball_anchor", stored);
        OpenShop();
        EXPECT_THAT(LayoutRect::Of(*FindObject("Items")).AnchoredPosition().y, FloatNear(expected, 0.01f))
            << stored;
        // The shop is closed in each round, so that the next opening takes up the newly stored
        // position.
        Do("tap MenuShop.buttonBack");
        Do("wait 0.5");
    }
    // The last case left "700" in the preferences. Opening the shop and tapping the tennis picture
    // must not touch it, while tapping the beach picture replaces it with the list's real
    // position.
    OpenShop();
    Tap(Cell("tennis", "Picture"));
    EXPECT_EQ(Preferences::GetString("shop_ball_anchor"), "700");
    Tap(Cell("beach", "Picture"));
    EXPECT_EQ(Preferences::GetString("shop_ball_anchor"), "0|0");
}

TEST_F(SkinsTest, TooFewCoinsLeadToFreeCoinsWhoseWaitSurvivesARestart) {
    InAnotherProcess([this] {
        GoHome();
        OpenShop();
        // This session starts without coins, so the price button leads to the free coins menu
        // instead of a purchase, and the skin stays the default one.
        Tap(Cell("tennis", "BuyCoin"));
        Do("wait 0.5");
        Hammer(*FindObject("Get"));
        Do("ad finish");
        Do("wait 0.2");
        EXPECT_EQ(Coins(), 500);
        EXPECT_EQ(Worn(), "default");
        EXPECT_EQ(Read("MenuFreeCoin.labelCountDown").Text(), "03:00");
        // Of the 180 s of waiting, 150 pass here. The next process must find the remaining 30,
        // less the few seconds it takes to reach the menu.
        Do("clock 150");
    });
    GoHome();
    EXPECT_FALSE(Read("ButtonChest.iconNotice").Bool());
    Tap(FindComponent<ui::ButtonChest>()->object);
    Do("wait 0.5");
    // The labels are compared as text. That works because both parts have two digits, so the order
    // of the strings is the order of the times.
    EXPECT_THAT(Read("MenuFreeCoin.labelCountDown").Text(), AllOf(Gt("00:15"), Lt("00:30")));
    EXPECT_FALSE(Read("MenuFreeCoin.buttonGet").Bool());
    Do("wait 30");
    EXPECT_TRUE(Read("MenuFreeCoin.buttonGet").Bool());
}

TEST_F(SkinsTest, AStoredWaitReadsAsBeforeAndAWaitOutlasts2038) {
    // Stored as a 32-bit number, 100 s after the first start.
    options.preferences = {"next_time_free_coin=1768478500"};
    GoHome();
    const auto open = [&] {
        Tap(FindComponent<ui::ButtonChest>()->object);
        Do("wait 0.5");
    };
    // The clock is moved while the menu is open, so the menu is closed and opened again before its
    // countdown and button are read.
    const auto reopen = [&] {
        Do("tap MenuFreeCoin.buttonClose");
        Do("wait 0.5");
        open();
    };
    const auto countdown = [&] { return Read("MenuFreeCoin.labelCountDown").Text(); };
    open();
    EXPECT_THAT(countdown(), AllOf(Gt("01:20"), Lt("01:40")));

    // Coins taken a minute before the last second that 32 bits hold.
    const std::int64_t now = framework::GameUltilities::Instance().GetCurrentTimeStamp();
    // The wait starts 60 s before the 32-bit limit and lasts 180 s, so it ends about 120 s past
    // the limit. An end time cut to 32 bits would break the countdown. The sum itself is done in
    // 64 bits.
    Do(fmt::format("clock {}", std::int64_t{INT32_MAX} - 60 - now));
    reopen();
    ASSERT_TRUE(Read("MenuFreeCoin.buttonGet").Bool());
    Hammer(*FindObject("Get"));
    Do("ad finish");
    Do("wait 0.2");
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(countdown(), "03:00");
    // The first step leaves 180 - 30 = 150 s, at most 02:30, with the limit still ahead. The
    // second leaves 150 - 120 = 30 s, with the limit passed. The lower bounds allow for the time
    // spent in the menus.
    for (const auto& [seconds, from, to] :
         {std::tuple{30, "02:15", "02:30"}, std::tuple{120, "00:15", "00:30"}}) {
        Do(fmt::format("clock {}", seconds));
        reopen();
        EXPECT_FALSE(Read("MenuFreeCoin.buttonGet").Bool()) << seconds;
        EXPECT_THAT(countdown(), AllOf(Gt(from), Lt(to))) << seconds;
    }
    Do("wait 30");
    EXPECT_TRUE(Read("MenuFreeCoin.buttonGet").Bool());
}

TEST_F(SkinsTest, TheThirdFinishOffersASkin) {
    GoHome();
    for (int level = 1; level < 3; ++level) {
        RollToTheFinish();
        WaitForScreen("MenuWin");
        CollectAndGoHome();
    }
    RollToTheFinish();
    WaitForScreen("PopupFreeBallNoProgress");
    Do("wait 0.5");
    // The name is taken from the showcase before the ad, to be compared with the ball at home. The
    // check against "default" makes sure that the ball really changed.
    const std::string offered = SkinOn(*FindComponent<ui::SkinShowcase>()->object.FindChild("Stage/Spawn"));
    Hammer(*FindObject("Unlock"));
    WatchAd();
    WaitForHome();
    EXPECT_EQ(Worn(), offered);
    EXPECT_NE(Worn(), "default");
    EXPECT_THAT(EventNames(), Contains("unlock_item_" + offered).Times(1));
}

TEST_F(SkinsTest, ThreeKeysOpenThreeChestsAndOneAdThreeMore) {
    options.preferences = {"currency_type_1=3"};
    GoHome();
    RollToTheFinish();
    WaitForScreen("PopupChest");
    Do("wait 0.5");
    EXPECT_FALSE(Read("PopupChest.buttonSkip").Bool());
    // Prizes and chests are matched by index, and the prizes are read before any chest is opened.
    const std::vector<Json> prizes = Read("PopupChest.itemChests").Items();
    const std::vector<Ref<ui::UIButtonChest>> chests = FindComponents<ui::UIButtonChest>();
    ASSERT_EQ(chests.size(), 9u);

    int coins = Coins();
    std::string skin = "default";
    // Opens three chests from the given index and keeps the expected totals: a prize without a
    // shop item adds its amount to the coins, and one with an item becomes the worn skin. The
    // totals carry over from one call to the next.
    const auto open = [&](int first) {
        for (int i = first; i < first + 3; ++i) {
            Hammer(chests[i]->object);
            if (prizes[i]["shopItem"].IsNull()) {
                coins += prizes[i]["amount"].Int();
            } else {
                skin = prizes[i]["shopItem"]["Key"].Text();
            }
        }
        // The last of the nine is in neither group of three, so it is still shut, and the tap must
        // change neither coins nor skin.
        Tap(chests.back()->object);  // no key is left for it
        EXPECT_THAT(Texts(), Contains("0 把钥匙"));
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Worn(), skin);
    };
    open(0);
    // The ad refills the keys to three for chests 3 to 5. After those, no second refill is offered
    // and only the way out is left.
    Hammer(*FindObject("GetKeys"));
    WatchAd();
    EXPECT_EQ(Keys(), 3);
    open(3);
    EXPECT_FALSE(Read("PopupChest.buttonGetKeys").Bool());
    Do("tap PopupChest.buttonSkip");
    WaitForHome();
}

TEST_F(SkinsTest, TheHomeScreenOffersASkinAndCoinsByTurnsAndThreeAdSkins) {
    GoHome();
    // Claims one offer for an ad and checks that it disappears. The wait lets the claim finish
    // before the next one starts.
    const auto take = [this](Object& offer) {
        Hammer(offer);
        WatchAd();
        EXPECT_FALSE(offer.IsActiveInHierarchy());
        Do("wait 3");
    };
    const std::string offered = Read("ButtonFreeBall.shopItem")["Key"].Text();
    take(*FindObject("FreeBall"));
    EXPECT_EQ(Worn(), offered);

    // The panel is held from the start, because it is examined after its third and last offer has
    // hidden it.
    const Ref<Object> panel = FindComponent<ui::PanelFreeBallAd>()->object;
    for (int i = 0; i < 3; ++i) take(FindComponent<ui::UIButtonFreeBallAd>()->object);
    EXPECT_FALSE(panel->IsActiveSelf());

    Scenes::Load("game");
    WaitForHome();
    // The amount is random, so it is read before the claim. It must be above 0, or a claim that
    // gave nothing would pass too.
    const int amount = Read("ButtonFreeCoin.randomCoin").Int();
    take(*FindObject("FreeCoin"));
    EXPECT_GT(amount, 0);
    EXPECT_EQ(Coins(), amount);
}

TEST_F(SkinsTest, ASkinFoundInALevelIsWornButNotKept) {
    GoHome();
    FindObject("DummyBall")->Add<gameplay::BallSkinFreeClaim>();
    // The zone is put on the ball's way, 6 units ahead. Rolling through it changes the skin and
    // uses up its display, but the shop must still count the skin as locked.
    const Ref<Object> zone = Template{"elements/free_skin"}.Instantiate({0, 0, 6}, Euler(Vec3{0}));
    RollToTheFinish();
    EXPECT_EQ(Worn(), "bauble");
    EXPECT_FALSE(zone->FindChild("Display"));
    EXPECT_FALSE(ShopManager::BallShop().IsItemUnlocked("bauble"));
}

TEST_F(SkinsTest, TheProgressPopupGivesASkinAtItsFourthShowingOrSoonerForAnAd) {
    // The stored progress is JSON broken off in the middle. The popup has to start afresh from it,
    // so the first showing reads 25.
    options.preferences = {"key_free_ball={\"key\":"};
    GoHome();
    int closings = 0;
    const auto show = [&] {
        ui::PopupFreeBall::Show([&] { ++closings; });
        Do("wait 1");
    };
    for (const char* percent : {"25", "50", "75"}) {
        show();
        EXPECT_EQ(Read("PopupFreeBall.textProgress").Text(), percent);
        Do("tap PopupFreeBall.buttonSkip");
        Do("wait 0.5");
    }
    // Each showing adds 25, so the fourth reaches 100. The key is noted at 75, to check that the
    // same skin is stored as complete and then worn.
    const std::string key = ui::PopupFreeBall::GetProgressData()->key;
    show();
    EXPECT_EQ(Preferences::GetString("key_free_ball"), R"({"key":")" + key + R"(","progress":100})");
    EXPECT_FALSE(Read("PopupFreeBall.buttonSkip").Bool());
    Do("tap PopupFreeBall.buttonUnlockFree");
    Do("wait 0.5");
    EXPECT_EQ(Worn(), key);
    // Three skips and one unlocking: the callback runs once for each closing.
    EXPECT_EQ(closings, 4);

    show();
    EXPECT_NE(ui::PopupFreeBall::GetProgressData()->key, key);
    // Ads stand in for further showings here: the first takes the new skin to 75, the second to
    // 100.
    for (const char* percent : {"75", "100"}) {
        Do("tap PopupFreeBall.buttonBoost");
        WatchAd();
        Do("wait 2");
        EXPECT_EQ(Read("PopupFreeBall.textProgress").Text(), percent);
    }
}

TEST_F(SkinsTest, WithEverySkinOwnedTheOffersTurnToCoins) {
    GoHome();
    ShopManager::Instance()->IsUnlockAll = true;
    ShopManager::Instance()->HandleUnlockAll();
    bool isClosed = false;
    // With no skin left to offer, the callback must run within Show() itself, as no time passes
    // before the check.
    ui::PopupFreeBall::Show([&] { isClosed = true; });
    EXPECT_TRUE(isClosed);

    CurrencySystem::SetCurrency(GameCurrency::KEY, 9);
    ui::PopupChest::Show(nullptr);
    Do("wait 0.5");
    EXPECT_TRUE(Read("PopupChest.previewCoin").Bool());
    for (const Ref<ui::UIButtonChest>& chest : FindComponents<ui::UIButtonChest>()) Hammer(chest->object);
    // Nine keys open all nine chests, so the order of the prizes doesn't matter: 800 + 50 * 36 =
    // 2600 coins.
    EXPECT_EQ(Coins(), 800 + 50 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8));
    EXPECT_EQ(Keys(), 0);
}

}  // namespace
}  // namespace test
