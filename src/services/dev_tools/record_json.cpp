/*
 * Turns a record's declared fields into JSON text by walking their values recursively. The two
 * JsonOf overloads call each other, one for a whole record and one for a single value. The ordered
 * type keeps keys as they are inserted, where nlohmann's default type would sort them.
 */
#include "services/dev_tools/record_json.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

nlohmann::ordered_json JsonOf(const FieldValue& field);

nlohmann::ordered_json JsonOf(const FieldValue::Record& readings) {
    // Created as an object explicitly, so that a record without fields gives {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const FieldReading& reading : readings) object[std::string{reading.name}] = JsonOf(reading.value);
    return object;
}

nlohmann::ordered_json JsonOf(const FieldValue& field) {
    return std::visit(
        [](const auto& value) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, Ref<Entity>>) {
                return value ? nlohmann::ordered_json(value->Label()) : nlohmann::ordered_json();
            } else if constexpr (std::is_same_v<T, FieldValue::List>) {
                // Likewise, an empty list gives [] and not null.
                nlohmann::ordered_json list = nlohmann::ordered_json::array();
                for (const FieldValue& item : value) list.push_back(JsonOf(item));
                return list;
            } else if constexpr (std::is_same_v<T, FieldValue::Record>) {
                return JsonOf(value);
            } else {
                return value;
            }
        },
        field.value);
}

}  // namespace

std::string JsonOfFields(const FieldList& record) {
    return JsonOf(record.Inspect()).dump();
}

}  // namespace services
