/*
 * Converts a consent record from JSON, to JSON and to readable text. All three go through
 * ForEachMember, so a field added there is read, written and printed alike.
 */
#include "services/consent/consent_data.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

// Calls `visit` with the name and the value of each member, in the order of the JSON form.
template <class Record, class Visitor>
void ForEachMember(Record& record, Visitor visit) {
    // Record may be const, for writing, or not, for reading. The names are the stored form's keys,
    // so a changed name would leave older records' values unread.
    visit("App", record.App);
    visit("Platform", record.Platform);
    visit("Action", record.Action);
    visit("DeviceId", record.DeviceId);
    visit("AdvertisingId", record.AdvertisingId);
    visit("AdvertisingIdTracking", record.AdvertisingIdTracking);
    visit("CustomData", record.CustomData);
    // The array counts from 0 and the names from 1: Ids[0] is "Id1" and "Id1Type".
    for (size_t index = 0; index < record.Ids.size(); ++index) {
        visit(fmt::format("Id{}", index + 1), record.Ids[index].Id);
        visit(fmt::format("Id{}Type", index + 1), record.Ids[index].Type);
    }
}

}  // namespace

ConsentData ConsentData::Read(const Json& json) {
    if (!json.IsObject()) json.Fail("expected a consent record");
    ConsentData record;
    ForEachMember(record, [&]<class T>(const std::string& name, T& value) {
        const std::optional<Json> member = json.Find(name);
        // A null is treated like a missing member and leaves the default.
        if (!member || member->IsNull()) return;
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(member->Int());
        } else {
            value = member->Text();
        }
    });
    return record;
}

std::string ConsentData::ToJson() const {
    nlohmann::ordered_json json;
    // Enums are written as their numbers, so UpdateConsent becomes 2, which Read turns back. Unset
    // ids are written too.
    ForEachMember(*this, [&](const std::string& name, const auto& value) { json[name] = value; });
    return json.dump();
}

std::string ConsentData::ToString() const {
    std::string text = "ConsentData: ";
    ForEachMember(*this, [&]<class T>(const std::string& name, const T& value) {
        text += "\n\t" + name + ": ";
        if constexpr (std::is_enum_v<T>) {
            text += EnumName(value);
        } else {
            text += value;
        }
    });
    return text;
}

}  // namespace services
