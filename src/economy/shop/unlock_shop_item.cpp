/*
 * Passes questions and changes about an item on to its shop under the item's Key, and logs the
 * changes. The shop reference is used unchecked, so Init must come before the other calls defined
 * here.
 */
#include "economy/shop/unlock_shop_item.h"

#include "economy/shop/base_unlock_shop.h"
#include "engine/ui/sprite.h"
#include "services/analytics/game_analytics_controller.h"

namespace economy {

using services::GameAnalyticsController;

void UnlockShopItem::Describe(Fields<UnlockShopItem>& fields) {
    fields.Add("Key", &UnlockShopItem::Key);
    fields.Add("PriceType", &UnlockShopItem::PriceType);
    fields.Add("Price", &UnlockShopItem::Price);
    fields.Add("previewSprite", &UnlockShopItem::previewSprite);
}

void UnlockShopItem::Init(Ref<BaseUnlockShop> owner) {
    shop = owner;
    // For a Key without an asset, the shop logs an error and gives its first one.
    asset = shop->GetAssetByKey(Key);
}

bool UnlockShopItem::IsUnlocked() const {
    return shop->IsItemUnlocked(Key);
}

bool UnlockShopItem::IsSelected() const {
    return shop->GetCurrentItemId() == Key;
}

void UnlockShopItem::UnlockItem() const {
    // The shop selects the item too, but only the unlocking is logged, as Select isn't called.
    shop->UnlockItem(Key);
    GameAnalyticsController::Instance()->LogEvent("unlock_item_" + Key);
}

void UnlockShopItem::Select() const {
    shop->SelectItem(Key);
    GameAnalyticsController::Instance()->LogEvent("select_item_" + Key);
}

}  // namespace economy
