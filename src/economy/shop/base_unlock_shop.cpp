/*
 * Keeps a shop's items in memory and two records in the preferences: a JSON list of the owned
 * keys, and the key in use. LoadResources builds the item and asset lists. Init then derives the
 * preference keys, reads the record and gives each item its shop and asset, so it must run before
 * anything that asks about ownership or selection. Selecting writes straight to the preferences
 * and raises an event, and the current key is read back from there, not from a member.
 */
#include "economy/shop/base_unlock_shop.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "economy/shop/unlock_shop_item_data_parser.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "framework/csv/csv_mapper.h"
#include "framework/h_log.h"

namespace economy {
namespace {

constexpr std::string_view kDefaultKey = "default";
constexpr int kHeaderLines = 1;

// Empty for anything but a JSON list of texts.
std::vector<std::string> ReadKeys(const std::string& text) {
    // Damaged text gives a discarded value in place of an exception, and that is no array, so it
    // ends in the empty result below.
    const auto list = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!list.is_array() || !std::ranges::all_of(list, &nlohmann::json::is_string)) return {};
    return list.get<std::vector<std::string>>();
}

std::optional<UnlockShopItem> AnyOf(const std::vector<UnlockShopItem>& items) {
    if (items.empty()) return std::nullopt;
    return items[Random().RangeInt(0, static_cast<int>(items.size()))];
}

}  // namespace

void BaseUnlockShop::Describe(Fields<BaseUnlockShop>& fields) {
    fields.Add("shopType", &BaseUnlockShop::shopType);
    fields.Add("csvFile", &BaseUnlockShop::csvFile);
    fields.Add("resourceFolder", &BaseUnlockShop::resourceFolder);
    fields.Add("orderSeed", &BaseUnlockShop::orderSeed);
    fields.Add("itemsGroup", &BaseUnlockShop::itemsGroup);
    fields.Add("assetsGroup", &BaseUnlockShop::assetsGroup);
    fields.Add("unlockedItems", &BaseUnlockShop::unlockedItems);
}

void BaseUnlockShop::Init() {
    keyUnlockedItems = "shop_unlocked_" + object.Name();
    keyCurrentSelectItem = "shop_current_" + object.Name();
    // Assets are filed under their bare file name, which has to equal an item's Key. This comes
    // before the items' Init, which looks them up here.
    for (const Template& asset : assetsGroup)
        assetsDict[std::filesystem::path{asset.Path()}.filename()] = asset;
    LoadUnlockedItems();
    // With nothing selected yet, the first owned key is put in use. It needs the owned list, so
    // loading comes first.
    if (GetCurrentItemId().empty() && !unlockedItems.empty()) SelectItem(unlockedItems.front());
    itemsDict.clear();
    for (UnlockShopItem& item : itemsGroup) {
        item.Init(this);
        // The map holds copies, so an item must have its shop and asset before it goes in. Of two
        // items with the same key, the first stays.
        itemsDict.emplace(item.Key, item);
    }
}

void BaseUnlockShop::LoadUnlockedItems() {
    // An absent or damaged record gives an empty list, and the free items take its place. They
    // aren't written back here; the first UnlockItem of a new key stores them along with it.
    unlockedItems = ReadKeys(Preferences::GetString(keyUnlockedItems));
    if (!unlockedItems.empty()) return;
    for (const UnlockShopItem& item : itemsGroup) {
        if (item.PriceType == PriceTypes::Free) unlockedItems.push_back(item.Key);
    }
}

bool BaseUnlockShop::IsItemUnlocked(std::string_view key) const {
    // The default item counts as owned even when the record doesn't list it.
    return key == kDefaultKey || std::ranges::find(unlockedItems, key) != unlockedItems.end();
}

void BaseUnlockShop::SelectItem(const std::string& key) {
    // Stored before the event is raised, so a listener that asks for the current item gets the new
    // key.
    Preferences::SetString(keyCurrentSelectItem, key);
    EventManager::Instance().TriggerEvent(ShopEvents::OnSelectItem{{}, key, shopType});
}

void BaseUnlockShop::UnlockItem(const std::string& key) {
    HLog::Log("UnlockItem: " + key);
    // Selecting comes before the ownership check, so unlocking an owned item still puts it in use.
    // The check then keeps its key from being stored twice.
    SelectItem(key);
    if (IsItemUnlocked(key)) return;
    unlockedItems.push_back(key);
    Preferences::SetString(keyUnlockedItems, nlohmann::json(unlockedItems).dump());
}

std::string BaseUnlockShop::GetCurrentItemId() const {
    return ToLower(Preferences::GetString(keyCurrentSelectItem));
}

const UnlockShopItem& BaseUnlockShop::GetCurrentItem() const {
    const std::string id = GetCurrentItemId();
    if (const auto found = itemsDict.find(id); found != itemsDict.end()) return found->second;
    Log::Error("GetCurrentItem Missing: {}", id);
    // Throws std::out_of_range when the shop has no items at all.
    return itemsGroup.at(0);
}

const Template& BaseUnlockShop::GetAssetByKey(const std::string& key) const {
    if (const auto found = assetsDict.find(key); found != assetsDict.end()) return found->second;
    Log::Error("GetAssetByKey Missing: {}", key);
    return assetsGroup.at(0);
}

std::vector<UnlockShopItem> BaseUnlockShop::LockedItems(std::optional<int> priceType) const {
    std::vector<UnlockShopItem> locked;
    for (const UnlockShopItem& item : itemsGroup) {
        // Without a price type, locked items of every price qualify.
        if (!IsItemUnlocked(item.Key) && (!priceType || item.PriceType == priceType)) locked.push_back(item);
    }
    return locked;
}

std::optional<UnlockShopItem> BaseUnlockShop::GetRandomLockedShopItem() const {
    return AnyOf(LockedItems());
}

std::optional<UnlockShopItem> BaseUnlockShop::GetRandomLockedShopItemCoin() const {
    return AnyOf(LockedItems(PriceTypes::Money));
}

std::optional<std::vector<UnlockShopItem>> BaseUnlockShop::GetRandomLockedShopItemAd(int total) const {
    std::vector<UnlockShopItem> items = LockedItems(PriceTypes::RewardVideo);
    if (items.empty()) return std::nullopt;
    Shuffle(items, Random());
    // Shuffling before the cut makes the choice random. With 5 locked items, a total of 3 gives 3,
    // a total of 9 gives all 5, and a negative total gives an empty list, which differs from the
    // nullopt for nothing left.
    items.resize(std::clamp(total, 0, static_cast<int>(items.size())));
    return items;
}

void BaseUnlockShop::LoadResources() {
    ParseDataFromCSV();
    LoadAllItemsFromResource();
}

void BaseUnlockShop::ParseDataFromCSV() {
    std::vector<UnlockShopItem> rows =
        CSVMapper::Map<UnlockShopItem>(UnlockShopItemDataParser{}, AssetFiles::ReadText(csvFile),
                                       kHeaderLines, CSVToken::CSV_LINE_TOKEN, CSVToken::CSV_COLUMN_TOKEN);
    RandomStream order{static_cast<std::uint64_t>(orderSeed)};
    Shuffle(rows, order);

    itemsGroup.clear();
    const auto isDefault = [](const UnlockShopItem& row) { return row.Key == kDefaultKey; };
    // The default row goes to the front whatever the shuffle did, and the others keep their
    // shuffled order: b, default, a becomes default, b, a. Index 0 is also what GetCurrentItem
    // falls back on. Further default rows are dropped.
    if (const auto first = std::ranges::find_if(rows, isDefault); first != rows.end())
        itemsGroup.push_back(*first);
    std::ranges::remove_copy_if(rows, std::back_inserter(itemsGroup), isDefault);
}

void BaseUnlockShop::LoadAllItemsFromResource() {
    assetsGroup = Template::AllIn(resourceFolder);
}

void BaseUnlockShop::AssignPreviewAsset(const SpritesByName& previews) {
    // Changes only itemsGroup, so it has to run before Init copies the items into the map. An item
    // without a picture of its name keeps the sprite it had.
    for (UnlockShopItem& item : itemsGroup) {
        if (const auto found = previews.find(item.Key); found != previews.end())
            item.SetPreviewSprite(found->second);
    }
}

}  // namespace economy
