/*
 * Deals prizes to a set of chests and lets the player open them with keys. Start draws the prizes,
 * builds a button for each and previews the main prize, while a coroutine pulses the closed chests
 * until the first tap. The chests take the keys and pay out themselves; this popup follows the key
 * currency through its event and adjusts buttons and tint. The callback given to Show runs when
 * the popup is disabled.
 */
#include "ui/menus/chest/popup_chest.h"

#include "economy/game_currency.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/random.h"
#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "gameplay/config/game_config.h"
#include "gameplay/config/game_helper.h"
#include "services/ads/game_services_controller.h"

namespace ui {
namespace {

using economy::GameCurrency;
using services::GameServicesController;

constexpr int kCoinChests = 8;
constexpr int kCoinsInPlaceOfSkin = 800;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;
constexpr double kPauseBetweenChests = 0.2;
constexpr double kPauseBetweenRounds = 0.8;

bool HasKeys() {
    return CurrencySystem::IsEnoughCurrency(GameCurrency::KEY, 1);
}

}  // namespace

void PopupChest::Describe(Fields<PopupChest>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("chestParent", &PopupChest::chestParent);
    fields.Add("templateChest", &PopupChest::templateChest);
    fields.Add("parentSkinPreview", &PopupChest::parentSkinPreview);
    fields.Add("buttonGetKeys", &PopupChest::buttonGetKeys);
    fields.Add("buttonSkip", &PopupChest::buttonSkip);
    fields.Add("colorChestDisable", &PopupChest::colorChestDisable);
    fields.Add("colorChestEnable", &PopupChest::colorChestEnable);
    fields.Add("previewCoin", &PopupChest::previewCoin);
    fields.Add("itemChests", &PopupChest::itemChests);
    fields.Add("skinItem", &PopupChest::skinItem);
    fields.Add("isClaimedKey", &PopupChest::isClaimedKey);
    fields.Add("gameConfig", &PopupChest::gameConfig);
}

void PopupChest::Show(Callback onHide) {
    if (!gameplay::BrolvexRemoteConfig::Current().is_enable_chest) {
        if (onHide) onHide();
        return;
    }
    Open();
    // Open comes first, because the callback is stored on the instance.
    Instance()->OnHide = std::move(onHide);
}

void PopupChest::Start() {
    GameServicesController::Instance()->HideBanner();
    GameServicesController::Instance()->HideNative();
    EventManager::Instance().AddListener(EventDelegate{this, &PopupChest::OnCurrencyChange}, OnObjectDisable);
    // Both start hidden because SetActiveButtons only ever switches buttons on.
    buttonGetKeys->object.SetActive(false);
    buttonSkip->object.SetActive(false);
    SetActiveButtons();
    buttonGetKeys->onClick.Add(this, &PopupChest::OnClickGetKeys);
    buttonSkip->onClick.Add(this, &PopupChest::OnClickSkip);
    GenerateItemChests();
    CreateChests();
    SpawnPreview();
}

void PopupChest::OnDisable() {
    SimpleMenu::OnDisable();
    // OnHide is emptied before the call, so it runs once, and a callback that stores a new one
    // does not have it wiped afterwards.
    if (const Callback onHide = std::exchange(OnHide, nullptr)) onHide();
}

void PopupChest::GenerateItemChests() {
    skinItem = economy::ShopManager::BallShop().GetRandomLockedShopItem();
    // Without a locked skin the main prize becomes 800 coins. The amount of 1 beside a skin is not
    // paid out, since UIButtonChest gives coins only when there is no skin.
    itemChests = {{skinItem, skinItem ? 1 : kCoinsInPlaceOfSkin}};
    // With ChestMultipleCoin at 5 the step is 50, and the eight coin chests hold 50, 100 and so on
    // up to 400.
    const int step = gameConfig->ChestMultipleCoin * 10;
    for (int i = 1; i <= kCoinChests; ++i) itemChests.push_back({std::nullopt, step * i});
    Shuffle(itemChests, Random());
}

void PopupChest::CreateChests() {
    templateChest->SetActive(false);
    for (const ItemChest& itemChest : itemChests) CreateChestUI(itemChest);
    StartRoutine(IEDoAnimation());
}

void PopupChest::CreateChestUI(const ItemChest& itemChest) {
    const Ref<Object> copy = Instantiate(*templateChest, chestParent);
    // The template was switched off in CreateChests, so the copy is switched on explicitly.
    copy->SetActive(true);
    const Ref<UIButtonChest> chest = copy->Get<UIButtonChest>();
    chest->Init(itemChest);
    uiButtonChests.push_back(chest);
    chest->OnClickUI.Add(this, &PopupChest::OnClickButtonChest);
}

void PopupChest::SpawnPreview() {
    // The coin picture stands in for the ball when no skin was drawn.
    previewCoin->SetActive(!skinItem);
    if (skinItem) gameplay::GameHelper::SpawnBall(*parentSkinPreview, skinItem->GetAsset());
}

Routine PopupChest::IEDoAnimation() {
    while (!isStopAnimation) {
        // A chest starts every 0.2 seconds, so nine take 1.8, and the pause makes a round 2.6
        // seconds. The flag is tested again after each wait, so a tap ends the wave without
        // finishing the round.
        for (size_t i = 0; i < uiButtonChests.size() && !isStopAnimation; ++i) {
            Animate(this)
                .Scale(uiButtonChests[i]->imageClose->object, kPulseScale, kPulseSeconds)
                .SetLoops(2, Loop::Yoyo);
            co_await RealSeconds{kPauseBetweenChests};
        }
        if (!isStopAnimation) co_await RealSeconds{kPauseBetweenRounds};
    }
    // A tap can catch chests in mid-pulse. Their tweens are killed before the scale is reset, or
    // they would go on changing it.
    for (const Ref<UIButtonChest>& chest : uiButtonChests) {
        Tweens::KillAllOf(chest->imageClose->object);
        chest->imageClose->object.SetLocalScale(Vec3{1});
    }
}

void PopupChest::SetActiveButtons() {
    // With a key left there is no need for an offer or a way out, and neither button is touched.
    if (HasKeys()) return;
    if (!isClaimedKey) buttonGetKeys->object.SetActive(true);
    buttonSkip->object.SetActive(true);
}

void PopupChest::SetActiveChests() {
    const Color color = HasKeys() ? colorChestEnable : colorChestDisable;
    for (const Ref<UIButtonChest>& chest : uiButtonChests) chest->imageClose->color = color;
}

void PopupChest::OnCurrencyChange(const framework::OnCurrencyChange& change) {
    if (change.type != GameCurrency::KEY) return;
    SetActiveButtons();
    SetActiveChests();
}

void PopupChest::OnClickGetKeys() {
    GameServicesController::Instance()->ShowReward(this, [this] {
        // The claim is noted before the balance changes, so that a later SetActiveButtons, once
        // the keys are spent, does not offer the ad again. The balance is set to kKeysForChest,
        // not raised by it.
        isClaimedKey = true;
        CurrencySystem::SetCurrency(GameCurrency::KEY, GameCurrency::kKeysForChest);
        buttonGetKeys->object.SetActive(false);
    });
}

}  // namespace ui
