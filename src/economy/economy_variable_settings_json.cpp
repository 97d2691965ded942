/*
 * Turns JSON lists of ad locations and notifications into the tables that the economy settings
 * use. Each parser hands ParseTable a reader for one object of the list; the reader throws on a
 * bad entry, and ParseTable catches it, logs the reason if asked and returns nothing. A list is
 * therefore taken whole or not at all.
 */
#include "economy/economy_variable_settings.h"

namespace economy {
namespace {

using services::AdManager;

// Why a list of settings was refused, in the words of the log.
struct Refusal {
    std::string reason;
};

// Throws instead of returning an optional, so a reader can chain its lookups. Refusal has no base
// class, so a call from outside ParseTable needs a handler of its own.
Json Member(const Json& entry, std::string_view key) {
    const std::optional<Json> member = entry.Find(key);
    if (!member) throw Refusal{fmt::format("Could not find {} key", key)};
    return *member;
}

// A number may also come as its text.
int IntMember(const Json& entry, std::string_view key) {
    const Json member = Member(entry, key);
    const std::optional<int> number = member.IsText() ? ParseNumber<int>(member.Text()) : member.Int();
    // Relies on Fail not returning, as the next line dereferences the optional.
    if (!number) member.Fail("expected a whole number");
    return *number;
}

// `read` turns one object of the list into an entry of the table.
template <class Table>
std::optional<Table> ParseTable(const Json& data, bool log, std::string_view what, const auto& read) {
    // The success line and both failure lines go through here, so a false `log` silences them all.
    const auto report = [log](const std::string& line) {
        if (log) Log::Info("{}", line);
    };
    try {
        // Tested before the list check, so that the log tells a null value from one of the wrong
        // type.
        if (data.IsNull()) throw Refusal{"Data is null"};
        if (!data.IsList()) throw Refusal{"Could not cast to object list"};
        Table table;
        for (const Json& entry : data.Items()) {
            if (!entry.IsObject()) throw Refusal{"Could not cast to dict"};
            // insert keeps the first entry when a key repeats. The repeat then costs the whole
            // list, so the order of entries never decides which one counts.
            if (!table.insert(read(entry)).second) entry.Fail("the name is listed twice");
        }
        // An empty list is a success: it gives an empty table and "Parsed 0 ad locations
        // settings". `what` brings its own leading space.
        report(fmt::format("Parsed {}{}", table.size(), what));
        return table;
    } catch (const Refusal& refusal) {
        report(refusal.reason);
    } catch (const AssetError& error) {
        report(fmt::format("Could not parse {}", error.what()));
    }
    // Both handlers end here; the half-filled table went with the try block.
    return std::nullopt;
}

}  // namespace

std::optional<EconomyVariableSettings> EconomyVariableSettings::LoadFromJson(std::string_view keyPrefix,
                                                                             std::string_view encodedJson,
                                                                             bool log) {
    EconomyVariableSettings settings{keyPrefix};
    if (!settings.LoadJson(encodedJson, log)) return std::nullopt;
    return settings;
}

std::optional<AdManager::Locations> EconomyVariableSettings::TryParseAdLocations(const Json& data, bool log) {
    return ParseTable<AdManager::Locations>(data, log, " ad locations settings", [](const Json& entry) {
        const std::string nameText = Member(entry, adLocationsNamePPKey).Text();
        const auto name = ParseEnum<AdManager::AdLocationName>(nameText);
        // The text must name an enumerator, and that enumerator must also have a default location.
        if (!name || !AdManager::defaultAdLocations().contains(*name))
            throw Refusal{nameText + " is not a valid ad location name"};

        const bool enabled = Member(entry, adLocationEnabledPPKey).Bool();
        const int cooldown = IntMember(entry, adLocationCooldownPPKey);
        const int delay = IntMember(entry, adLocationDelayPPKey);
        const AdManager::InterstitialAdType type{IntMember(entry, adLocationTypePPKey)};
        return std::pair{*name, std::make_shared<AdManager::AdLocation>(enabled, cooldown, delay, *name, type,
                                                                        kMinimumDate)};
    });
}

std::optional<NotificationsManager::Records> EconomyVariableSettings::TryParseNotifications(const Json& data,
                                                                                            bool log) {
    return ParseTable<NotificationsManager::Records>(
        data, log, " notifications settings", [](const Json& entry) {
            const auto offer = std::make_shared<Notification>();
            const std::string nameText = Member(entry, notificationsNameJSONKey).Text();
            // ReadText refuses None as well as unknown names, so no record is stored under None.
            if (!ReadText(nameText, offer->name))
                throw Refusal{nameText + " is not a valid notification name"};

            for (const Json& wait : Member(entry, notificationsCooldownsJSONKey).Items()) {
                std::vector<TimeSpan> spans;
                // ReadText decodes a list here, so a text with two spans would pass it; the size
                // test holds each item to one wait.
                if (!ReadText(wait.Text(), spans) || spans.size() != 1)
                    throw Refusal{"Could not decode cooldown"};
                offer->cooldowns.push_back(spans.front());
            }
            offer->dailyLimit = IntMember(entry, notificationsDailyLimitJSONKey);
            offer->reward = IntMember(entry, notificationsRewardJSONKey);
            // The key is taken from the record, so the two agree. The player's data stays at its
            // defaults, as the JSON sets only the terms.
            return std::pair{offer->name, offer};
        });
}

}  // namespace economy
