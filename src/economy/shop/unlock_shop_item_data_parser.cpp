/*
 * Turns the columns of one row into an item wrapped in std::any, or into an empty std::any when a
 * column is missing or doesn't read.
 */
#include "economy/shop/unlock_shop_item_data_parser.h"

#include <fmt/ranges.h>

#include "economy/shop/unlock_shop_item.h"

namespace economy {

std::any UnlockShopItemDataParser::GetData(const std::vector<std::string>& values) const {
    const auto numberAt = [&](size_t column) {
        return column < values.size() ? ParseNumber<int>(values[column]) : std::nullopt;
    };
    const std::optional<int> priceType = numberAt(1);
    const std::optional<int> price = numberAt(2);
    // The key is looked at last: once both numbers were read, the row has at least three columns,
    // so values[0] exists.
    if (!priceType || !price || values[0].empty()) {
        Log::Error("A row of the item table can't be read: {}", fmt::join(values, ","));
        return {};
    }
    UnlockShopItem item;
    item.Key = values[0];
    item.PriceType = *priceType;
    item.Price = *price;
    return item;
}

}  // namespace economy
