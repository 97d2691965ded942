#pragma once

#include <map>
#include <optional>

#include "economy/shop/shop_events.h"
#include "economy/shop/unlock_shop_item.h"

namespace economy {

using SpritesByName = std::map<std::string, Asset<Sprite>>;

// A fixed list of items, with the stored record of which the player owns and which is in use. The record's
// keys come from the object's name, so renaming the object loses every player's purchases.
class BaseUnlockShop : public Component {
public:
    static void Describe(Fields<BaseUnlockShop>& fields);

    void Init();

    const std::vector<UnlockShopItem>& GetShopItems() const { return itemsGroup; }
    bool IsItemUnlocked(std::string_view key) const;
    void SelectItem(const std::string& key);
    // Selects it too.
    void UnlockItem(const std::string& key);

    std::string GetCurrentItemId() const;
    // For an unknown key, these two give the first that there is.
    const UnlockShopItem& GetCurrentItem() const;
    const Template& GetAssetByKey(const std::string& key) const;

    std::optional<UnlockShopItem> GetRandomLockedShopItem() const;
    std::optional<UnlockShopItem> GetRandomLockedShopItemCoin() const;
    // Up to `total` of those that cost an ad; none when all of those are owned.
    std::optional<std::vector<UnlockShopItem>> GetRandomLockedShopItemAd(int total) const;

    // Authoring: fills the two lists from the table and the resource folder.
    void LoadResources();
    void AssignPreviewAsset(const SpritesByName& previews);

private:
    void LoadUnlockedItems();
    std::vector<UnlockShopItem> LockedItems(std::optional<int> priceType = std::nullopt) const;
    void ParseDataFromCSV();
    void LoadAllItemsFromResource();

    int shopType = ShopTypes::Ball;
    std::string csvFile;  // with its extension
    std::string resourceFolder;
    // The table is shuffled the same way at every start, so that a stored scroll position keeps its meaning.
    int orderSeed = 0;
    std::vector<UnlockShopItem> itemsGroup;
    std::vector<Template> assetsGroup;

    std::string keyUnlockedItems;
    std::string keyCurrentSelectItem;
    std::map<std::string, UnlockShopItem> itemsDict;
    std::map<std::string, Template> assetsDict;
    std::vector<std::string> unlockedItems;
};

}  // namespace economy
