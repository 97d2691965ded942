#pragma once

#include "framework/csv/csv_mapper.h"
#include "framework/prelude.h"

namespace economy {

// Reads a row of the item table: key, price type, price. A faulty row is reported and left out.
class UnlockShopItemDataParser : public CSVParser {
public:
    std::any GetData(const std::vector<std::string>& values) const override;
};

}  // namespace economy
