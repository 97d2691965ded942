#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/offers/notifications_manager.h"
#include "services/ads/ad_manager.h"

namespace economy {

// A dated set of the economy's tunable values, stored in the preferences under a prefix. One set is in force,
// and a newer one may wait to be merged into it. A table that the set doesn't have is empty.
class EconomyVariableSettings {
public:
    explicit EconomyVariableSettings(std::string_view keyPrefix = "") : prefix(keyPrefix) {}

    std::string prefix;
    DateTime date = kMinimumDate;
    // By level number: the seconds that earn each number of points, slowest first.
    std::map<int, std::vector<float>> levelTimes;
    services::AdManager::Locations adLocations;
    NotificationsManager::Records notifications;
    int livesForRecord = 0;

    void Reset();
    // Empty for a level that the set doesn't have.
    std::vector<float> GetTimesForLevel(int levelNumber) const;
    // Takes the values of a set that is newer, and keeps the player's data. True when it did.
    bool Overwrite(const EconomyVariableSettings* newSettings);

    // What is missing or damaged takes its built-in value. Without `useDefaults`, a set that has no stored
    // date isn't loaded.
    bool LoadFromPlayerPrefs(bool useDefaults);
    // Leaves flushing the store to the caller.
    void SaveToPlayerPrefs() const;
    void DeleteFromPlayerPrefs() const;
    // The older stored form of the times, with a key for each.
    void SaveLevelTimes() const;

    // No JSON form is agreed for a whole set, so no text yields one.
    std::string ToJson() const { return ""; }
    bool LoadJson(std::string_view /*encodedJson*/, bool /*log*/) { return false; }
    static std::optional<EconomyVariableSettings> LoadFromJson(std::string_view keyPrefix,
                                                               std::string_view encodedJson, bool log);
    // Each reads a list of objects, and gives none if anything in it is wrong.
    static std::optional<services::AdManager::Locations> TryParseAdLocations(const Json& data, bool log);
    static std::optional<NotificationsManager::Records> TryParseNotifications(const Json& data, bool log);

    static std::optional<TimeSpan> DecodeTimeSpan(std::string_view text);
    // Empty for a span of zero.
    static std::string EncodeTimeSpan(TimeSpan span);
    static bool DecodeTimeSpanList(std::string_view text, std::vector<TimeSpan>& list);
    static std::string EncodeTimeSpanList(const std::vector<TimeSpan>& list);

private:
    static constexpr char datePPKey[] = "date_";
    static constexpr char levelTimesPPKey[] = "levelTimes_";
    static constexpr char adLocationsPPKey[] = "adLocations_";
    static constexpr char adLocationsNamePPKey[] = "_name";
    static constexpr char adLocationEnabledPPKey[] = "_enabled";
    static constexpr char adLocationCooldownPPKey[] = "_cooldown";
    static constexpr char adLocationDelayPPKey[] = "_delay";
    static constexpr char adLocationTypePPKey[] = "_type";
    static constexpr char adLocationLastDateShownPPKey[] = "_lastDate";
    static constexpr char notificationsPPKey[] = "notifications_";
    static constexpr char notificationsNameJSONKey[] = "_name";
    static constexpr char notificationsCooldownsJSONKey[] = "_cooldowns";
    static constexpr char notificationsDailyLimitJSONKey[] = "_dailyLimit";
    static constexpr char notificationsRewardJSONKey[] = "_reward";
    static constexpr char livesForRecordPPKey[] = "livesForRecord";
    static constexpr char livesForRecordJSONKey[] = "livesForRecord";

    std::string KeyOf(services::AdManager::AdLocationName name) const;
    std::string KeyOf(NotificationName name) const;
    std::string KeyOfTime(int levelNumber, int index) const;

    void LoadLevelTimes();
    void LoadAdLocations();
    void LoadNotifications();
};

}  // namespace economy
