/*
 * Shows one chest and, when tapped, trades a key for its prize. Init must supply the prize, which
 * HandleUI draws inside the chest and GiveReward later pays out. A tap first tries to withdraw the
 * key, and only a successful withdrawal opens the chest, whereas OnClickUI is raised either way.
 */
#include "ui/menus/chest/ui_button_chest.h"

#include "economy/game_currency.h"
#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_system.h"

namespace ui {
namespace {

using economy::GameCurrency;

constexpr float kRevealSeconds = 0.5f;
constexpr float kFadeDelay = 0.25f;
constexpr float kHopHeight = 50;

}  // namespace

void ItemChest::Describe(Fields<ItemChest>& fields) {
    fields.Add("shopItem", &ItemChest::shopItem);
    fields.Add("amount", &ItemChest::amount);
}

void UIButtonChest::Describe(Fields<UIButtonChest>& fields) {
    fields.Add("imageClose", &UIButtonChest::imageClose);
    fields.Add("imageOpen", &UIButtonChest::imageOpen);
    fields.Add("itemParent", &UIButtonChest::itemParent);
    fields.Add("itemCoin", &UIButtonChest::itemCoin);
    fields.Add("itemSkin", &UIButtonChest::itemSkin);
    fields.Add("itemChest", &UIButtonChest::itemChest);
}

void UIButtonChest::Start() {
    imageOpen->object.SetActive(false);
    imageClose->object.SetActive(true);
    object.Get<Button>()->onClick.Add(this, &UIButtonChest::OnClick);
}

void UIButtonChest::Init(const ItemChest& prize) {
    itemChest = prize;
    HandleUI();
}

void UIButtonChest::HandleUI() {
    // Exactly one of the two pictures is shown, depending on whether the prize has a skin.
    itemSkin->object.SetActive(itemChest.shopItem.has_value());
    itemCoin->SetActive(!itemChest.shopItem);
    if (itemChest.shopItem) {
        itemSkin->sprite = itemChest.shopItem->GetPreviewSprite();
    } else {
        itemCoin->GetInChildren<Text>()->text = std::to_string(itemChest.amount);
    }
}

void UIButtonChest::OnClick() {
    CurrencySystem::WithDraw(GameCurrency::KEY, 1, [this](bool hadKey) {
        if (!hadKey) return;
        // The button goes first, so an opened chest cannot take another key or pay twice.
        object.Get<Button>()->RemoveNow();
        DoAnimation();
        GiveReward();
    });
    // This stands outside the withdrawal's callback, so listeners also hear of a tap that found no
    // key.
    OnClickUI();
}

void UIButtonChest::GiveReward() const {
    if (itemChest.shopItem) {
        itemChest.shopItem->UnlockItem();
    } else {
        CurrencySystem::AddCurrency(GameCurrency::COIN, itemChest.amount);
    }
}

void UIButtonChest::DoAnimation() {
    itemParent->SetActive(true);
    imageOpen->object.SetActive(true);
    imageClose->object.SetActive(false);

    // The prize grows from nothing while it hops 50 units up and back to its resting place, both
    // within half a second.
    itemParent->SetLocalScale(Vec3{0});
    Animate(this).Scale(itemParent, 1, kRevealSeconds);
    const Vec3 rest = itemParent->LocalPosition();
    Animate(this).Path([rest] { return rest; },
                       [this](Vec3 position) { itemParent->SetLocalPosition(position); },
                       {rest + kUp * kHopHeight, rest}, kRevealSeconds);
    // The open chest starts to fade at 0.25 seconds and is gone at 0.75, a quarter second after
    // the prize has landed.
    Animate(this)
        .Field(*imageOpen, &Image::color, imageOpen->color.WithAlpha(0), kRevealSeconds)
        .SetDelay(kFadeDelay)
        .SetUnscaled();
}

}  // namespace ui
