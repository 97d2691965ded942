/*
 * Opens the game's menus and popups on demand, drives the running play, and captures the screen.
 * The handlers fall into two groups: some show a menu directly and leave the play's state to that
 * menu, while Restart and DoWin go through the play manager by way of one helper, which drops the
 * request when no manager exists. The screen capture is reached from the frame update as well as
 * from its handler, and a member counter keeps its file names apart.
 */
#include "services/dev_tools/test_panel.h"

#include "economy/shop/shop_manager.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "framework/game_ultilities.h"
#include "gameplay/config/game_static.h"
#include "gameplay/game_manager.h"
#include "services/ads/game_services_controller.h"
#include "services/dev_tools/record_json.h"
#include "ui/menus/chest/popup_chest.h"
#include "ui/menus/free_skins/popup_free_ball.h"
#include "ui/menus/free_skins/popup_free_ball_no_progress.h"
#include "ui/menus/home/popup_bonus_xmas.h"
#include "ui/menus/in_game/menu_in_game.h"
#include "ui/menus/results/menu_lose.h"
#include "ui/menus/results/menu_win.h"
#include "ui/menus/shop/menu_shop.h"

namespace services {
namespace {

using gameplay::GameManager;

constexpr int kCoinsOfShowWin = 100;

// The play manager's operations need a play in progress.
void WithGameManager(const std::function<void(GameManager&)>& action) {
    // The instance is looked up at the time of the call and held for the whole action. With no
    // manager the action is skipped silently.
    if (const Ref<GameManager> manager = GameManager::Instance()) action(*manager);
}

}  // namespace

void Test::Describe(Fields<Test>& fields) {
    fields.Add("delayAnimChest", &Test::delayAnimChest);
    fields.Handler("Restart", &Test::Restart);
    fields.Handler("ShowPopupXmas", &Test::ShowPopupXmas);
    fields.Handler("ShowWin", &Test::ShowWin);
    fields.Handler("DoWin", &Test::DoWin);
    fields.Handler("ShowLose", &Test::ShowLose);
    fields.Handler("ShowShop", &Test::ShowShop);
    fields.Handler("ShowInterstitial", &Test::ShowInterstitial);
    fields.Handler("PrintRemoteConfig", &Test::PrintRemoteConfig);
    fields.Handler("ShowPopupFreeBall", &Test::ShowPopupFreeBall);
    fields.Handler("ShowPopupChest", &Test::ShowPopupChest);
    fields.Handler("ShowFreeBall", &Test::ShowFreeBall);
    fields.Handler("ChangeModeXmas", &Test::ChangeModeXmas);
    fields.Handler("SaveScreenshot", &Test::SaveScreenshot);
}

void Test::Update() {
    // The result can be ignored here because SaveScreenshot logs its own failure.
    if (Input::Keyboard(Key::Space).began) SaveScreenshot();
}

bool Test::SaveScreenshot() {
    // The counter separates captures that get the same time stamp: with stamp 500 twice, ids 0 and
    // 1 give 500 and 501. If the clock then reads 501, id 2 gives 503, so names keep rising while
    // the clock doesn't go back. It advances even when the write fails.
    const std::int64_t stamp = framework::GameUltilities::Instance().GetCurrentTimeStamp() + screenShotId++;
    const std::filesystem::path file = Application::dataFolder / "Screenshots" / fmt::format("{}.png", stamp);
    if (!Graphics::Capture().Write(file)) {
        Log::Error("The screenshot {} wasn't saved", file.string());
        return false;
    }
    return true;
}

void Test::Restart() {
    WithGameManager([](GameManager& manager) { manager.RestartGame(); });
}

void Test::ShowPopupXmas() {
    ui::PopupBonusXmas::Show();
}

void Test::ShowWin() {
    // Shows the menu alone with a sample 100 coins. Unlike DoWin it never reaches the play
    // manager, so no play is ended by it.
    ui::MenuWin::Show(kCoinsOfShowWin);
}

void Test::DoWin() {
    WithGameManager([](GameManager& manager) {
        // A win ends a play, so from the home menu one begins first.
        if (!ui::MenuInGame::Instance()) manager.StartGame();
        manager.DoGameWin();
    });
}

void Test::ShowLose() {
    ui::MenuLose::Show();
}

void Test::ShowShop() {
    ui::MenuShop::Show(nullptr);
}

void Test::ShowInterstitial() {
    if (const Ref<GameServicesController> services = GameServicesController::Instance())
        services->ShowAdInterstitial();
}

void Test::PrintRemoteConfig() {
    // Goes through the record's field list, so a setting appears in the log just when the record
    // describes it.
    Log::Info("{}", JsonOfFields(FieldsOf(gameplay::BrolvexRemoteConfig::Current())));
}

void Test::ShowPopupFreeBall() {
    ui::PopupFreeBall::Show([] {});
}

void Test::ShowPopupChest() {
    ui::PopupChest::Show(nullptr);
}

void Test::ShowFreeBall() {
    const std::optional<economy::UnlockShopItem> skin =
        economy::ShopManager::BallShop().GetRandomLockedShopItemCoin();
    // When no locked skin is returned there is nothing to offer, and no popup opens.
    if (skin) ui::PopupFreeBallNoProgress::Show(*skin, [] { Log::Error("On Close Free Ball"); });
}

void Test::ChangeModeXmas() {
    // The mode is set before the restart, so that the new play starts with it in place. Without a
    // manager Restart does nothing, but the mode stays changed.
    gameplay::GameStatic::CurrentMode = gameplay::CustomMode::Xmas;
    Restart();
}

}  // namespace services
