/*
 * Brings the main game to its home screen and offers the steps a player repeats from there:
 * rolling to the finish, collecting, watching an ad, tapping. GoHome comes first, since it starts
 * the game and swaps the levels for a plain straight track.
 */
#include "game_support/main_game_test.h"

#include "engine/core/application.h"
#include "engine/ui/ui_queries.h"
#include "gameplay/progress/level_spawner.h"

namespace test {
namespace {

constexpr size_t kLevelsInAMode = 9;

// As a share of the screen, which is the unit the driver's taps take.
Vec2 CenterOf(Object& widget) {
    return ScreenRect(widget).Center() / Screen::Size();
}

}  // namespace

void MainGameTest::GoHome() {
    // No card comes unasked: neither at the start nor after a fall or a finish.
    options.remoteConfig = fmt::format(R"({{
        "is_disable_open_app_ad": true, "inters_endgame_show_position": 1, "min_level_start_show_ads": 99,
        "is_enable_home_reward_buttons": true, "is_enable_home_bottom_pannel": true,
        "is_enable_story_mode": true, "is_enable_xmas": true, "times_show_popup_xmas": 99{}{}}})",
                                       remoteExtras.empty() ? "" : ", ", remoteExtras);
    Boot();
    // The catalogue exists only once the game runs, and its levels are replaced before the home
    // screen is awaited.
    const Ref<gameplay::LevelSpawner> catalogue = gameplay::LevelSpawner::Instance();
    catalogue->XmasLevelTemplate = Template{"levels/dev/straight"};
    catalogue->casualLevels.assign(kLevelsInAMode, catalogue->XmasLevelTemplate);
    catalogue->storyLevels = catalogue->casualLevels;
    WaitForHome();
}

void MainGameTest::WaitForHome() {
    WaitForScreen("MenuHome");
    Do("wait 4");
}

void MainGameTest::RollToTheFinish() {
    for (int swipes = 0; State()["gameState"].Text() != "Finished"; ++swipes) {
        // A ball that never arrives ends the loop here. The assertion leaves only this function;
        // the calling test goes on.
        ASSERT_LT(swipes, 100);
        Do("swipe 0.5 0.35 0.5 0.6 0.25");
    }
}

void MainGameTest::CollectAndGoHome() {
    Do("wait 4");
    Do("tap FeatureMultipleBonus.buttonSkip");
    WaitForHome();
}

void MainGameTest::WatchAd() {
    Do("ad finish");
    Do("wait 1");
}

void MainGameTest::Tap(Object& widget) {
    driver->Tap(CenterOf(widget));
}

void MainGameTest::Hammer(Object& widget) {
    // Taken once, because the first tap may remove the widget; the later taps go to the same spot
    // without touching it.
    const Vec2 position = CenterOf(widget);
    for (int i = 0; i < 4; ++i) driver->Tap(position);
}

}  // namespace test
