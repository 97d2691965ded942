/*
 * Loads, merges, saves and deletes one dated set of tunable values, with each key built from the
 * set's prefix so that two sets can share the preferences. Loading starts from built-in values and
 * lets valid stored ones replace them. Overwrite merges a newer set while keeping player data such
 * as the date an ad location was last shown. Level times are stored as one text, ad locations as a
 * key for each property, and notifications as one encoded record each.
 */
#include "economy/economy_variable_settings.h"

#include "economy/economy_settings.h"
#include "framework/user_prefs.h"
#include "framework/utils/utils.h"

namespace economy {

using services::AdManager;

void EconomyVariableSettings::Reset() {
    date = kMinimumDate;
    levelTimes.clear();
    adLocations.clear();
    notifications.clear();
}

std::vector<float> EconomyVariableSettings::GetTimesForLevel(int levelNumber) const {
    const auto found = levelTimes.find(levelNumber);
    // Returns a copy, so a later merge doesn't change a list the caller already holds.
    return found == levelTimes.end() ? std::vector<float>{} : found->second;
}

bool EconomyVariableSettings::Overwrite(const EconomyVariableSettings* newSettings) {
    // An equal date isn't newer, so merging the same set twice has no effect the second time.
    if (!newSettings || newSettings->date <= date) return false;
    date = newSettings->date;
    // The table is replaced as a whole, not level by level, and an empty one leaves the present
    // times alone.
    if (!newSettings->levelTimes.empty()) levelTimes = newSettings->levelTimes;
    for (const auto& [name, newer] : newSettings->adLocations) {
        // operator[] adds a null pointer for an unknown name, which is what the test below
        // detects. A known location is rebuilt from the new values but keeps its own
        // lastDateShown, so an update doesn't erase when its ad was last shown.
        auto& location = adLocations[name];
        location = !location ? newer
                             : std::make_shared<AdManager::AdLocation>(newer->enabled, newer->cooldown,
                                                                       newer->appFocusDelay, name,
                                                                       newer->type, location->lastDateShown);
    }
    for (const auto& [name, newer] : newSettings->notifications) {
        // A new name shares the newer set's record. A known one is merged in place, so whoever
        // shares that record sees the change.
        const auto [entry, isNew] = notifications.try_emplace(name, newer);
        if (!isNew) entry->second->Overwrite(*newer);
    }
    livesForRecord = newSettings->livesForRecord;
    return true;
}

bool EconomyVariableSettings::LoadFromPlayerPrefs(bool useDefaults) {
    date = UserPrefs::getDate(prefix + datePPKey, kMinimumDate);
    // The minimum date doubles as the sign that nothing was stored. Returning here leaves the
    // tables untouched.
    if (date == kMinimumDate && !useDefaults) return false;
    LoadLevelTimes();
    LoadAdLocations();
    LoadNotifications();
    livesForRecord = UserPrefs::getInt(prefix + livesForRecordPPKey, EconomySettings::livesForRecord);
    return true;
}

void EconomyVariableSettings::LoadLevelTimes() {
    levelTimes.clear();
    for (const std::string& entry : Split(UserPrefs::getString(prefix + levelTimesPPKey, ""), "|")) {
        int levelNumber = 0;
        std::vector<int> times;
        // An entry looks like "3;121,91,60,35,20", with entries parted by "|". One that can't be
        // split or read is skipped, and its level gets the built-in times below. If a level
        // appears twice, the first valid entry wins, because try_emplace doesn't replace.
        if (Split(entry, ";").size() != 2 || ReadFields(entry, levelNumber, times)) continue;
        // Each time is worth a point: the records and the in-level countdown are made for full points.
        if (levelNumber >= 1 && std::ssize(times) == EconomySettings::timesCountForEachLevel)
            levelTimes.try_emplace(levelNumber, times.begin(), times.end());
    }
    // Fills only the gaps, since try_emplace leaves levels that were read above as they are.
    for (int levelNumber = 1; levelNumber <= Globals::levelsCount; ++levelNumber) {
        const std::span<const float> builtIn = EconomySettings::GetTimesForLevel(levelNumber);
        levelTimes.try_emplace(levelNumber, builtIn.begin(), builtIn.end());
    }
}

void EconomyVariableSettings::LoadAdLocations() {
    // The defaults decide which names exist, so values stored for any other name aren't read.
    adLocations = AdManager::defaultAdLocations();
    for (auto& [name, location] : adLocations) {
        const std::string key = KeyOf(name);
        const int cooldown = UserPrefs::getInt(key + adLocationCooldownPPKey, -1);
        // A missing cooldown stands for a location that was never saved, which keeps its default
        // whole instead of mixing in fallback values.
        if (cooldown == -1) continue;
        location = std::make_shared<AdManager::AdLocation>(
            UserPrefs::getBool(key + adLocationEnabledPPKey, false), cooldown,
            UserPrefs::getInt(key + adLocationDelayPPKey, -1), name,
            AdManager::InterstitialAdType{UserPrefs::getInt(key + adLocationTypePPKey, -1)},
            UserPrefs::getDate(key + adLocationLastDateShownPPKey, kMinimumDate));
    }
}

void EconomyVariableSettings::LoadNotifications() {
    notifications = NotificationsManager::defaultNotifications();
    for (auto& [name, offer] : notifications) {
        const std::string key = KeyOf(name);
        if (UserPrefs::HasKey(key)) {
            // A record that fails to decode falls through to the default offer, and so also to the
            // daily reward step below.
            if (Notification stored; stored.Decode(UserPrefs::getString(key, ""))) {
                offer = std::make_shared<Notification>(std::move(stored));
                continue;
            }
            Log::Info("LoadNotifications: notification decoding failed for key: {}", key);
        }
        // Without a usable stored record, the daily reward counts as completed at this moment.
        if (name == NotificationName::DailyReward) offer->lastCompleted = Calendar::UtcNow();
    }
}

void EconomyVariableSettings::SaveToPlayerPrefs() const {
    UserPrefs::setDate(prefix + datePPKey, date);

    std::vector<std::string> entries;
    for (const auto& [levelNumber, times] : levelTimes)
        entries.push_back(fmt::format("{};{}", levelNumber, fmt::join(times, ",")));
    // An empty table writes nothing, so times already stored under this key stay there.
    if (!entries.empty())
        UserPrefs::setString(prefix + levelTimesPPKey, fmt::to_string(fmt::join(entries, "|")));

    for (const auto& [name, location] : adLocations) {
        const std::string key = KeyOf(name);
        UserPrefs::setBool(key + adLocationEnabledPPKey, location->enabled);
        UserPrefs::setInt(key + adLocationCooldownPPKey, location->cooldown);
        UserPrefs::setInt(key + adLocationDelayPPKey, location->appFocusDelay);
        // Stored as a number, so reordering the enum would change the meaning of saved values.
        UserPrefs::setInt(key + adLocationTypePPKey, static_cast<int>(location->type));
        UserPrefs::setDate(key + adLocationLastDateShownPPKey, location->lastDateShown);
    }
    for (const auto& [name, offer] : notifications) UserPrefs::setString(KeyOf(name), offer->Encode());
    UserPrefs::setInt(prefix + livesForRecordPPKey, livesForRecord);
}

void EconomyVariableSettings::SaveLevelTimes() const {
    for (const auto& [levelNumber, times] : levelTimes) {
        for (int index = 0; index < std::ssize(times); ++index)
            UserPrefs::setFloat(KeyOfTime(levelNumber, index), times[index]);
    }
}

void EconomyVariableSettings::DeleteFromPlayerPrefs() const {
    for (const char* word : {datePPKey, levelTimesPPKey, livesForRecordPPKey})
        UserPrefs::DeleteKey(prefix + word);
    // Removes the keys that SaveLevelTimes writes. The loop runs over all the built-in level
    // numbers, not over levelTimes, so keys of levels that this set doesn't hold go as well.
    for (int levelNumber = 1; levelNumber <= Globals::levelsCount; ++levelNumber) {
        for (int index = 0; index < EconomySettings::timesCountForEachLevel; ++index)
            UserPrefs::DeleteKey(KeyOfTime(levelNumber, index));
    }
    // Only names held in the tables are deleted, so this must run before the set is cleared.
    for (const auto& [name, location] : adLocations) {
        for (const char* word : {adLocationEnabledPPKey, adLocationCooldownPPKey, adLocationDelayPPKey,
                                 adLocationTypePPKey, adLocationLastDateShownPPKey})
            UserPrefs::DeleteKey(KeyOf(name) + word);
    }
    for (const auto& [name, offer] : notifications) UserPrefs::DeleteKey(KeyOf(name));
    // Unlike SaveToPlayerPrefs, this flushes the store itself.
    UserPrefs::Save();
}

std::optional<TimeSpan> EconomyVariableSettings::DecodeTimeSpan(std::string_view text) {
    return Utils::DecodeTimeSpan(text);
}

std::string EconomyVariableSettings::EncodeTimeSpan(TimeSpan span) {
    return span == TimeSpan::zero() ? "" : Utils::EncodeTimeSpan(span);
}

bool EconomyVariableSettings::DecodeTimeSpanList(std::string_view text, std::vector<TimeSpan>& list) {
    // The separator must match the one in EncodeTimeSpanList, or saved lists can't be read back.
    return Utils::DecodeTimeSpanList(text, list, '|');
}

std::string EconomyVariableSettings::EncodeTimeSpanList(const std::vector<TimeSpan>& list) {
    return Utils::EncodeTimeSpanList(list, '|');
}

std::string EconomyVariableSettings::KeyOf(AdManager::AdLocationName name) const {
    // The name of the enumerator is part of the key, so renaming one abandons its stored values. A
    // property word such as "_cooldown" is appended by the callers.
    return fmt::format("{}{}{}", prefix, adLocationsPPKey, EnumName(name));
}

std::string EconomyVariableSettings::KeyOf(NotificationName name) const {
    // Used as it stands, since the whole record is stored under this one key.
    return fmt::format("{}{}{}", prefix, notificationsPPKey, EnumName(name));
}

std::string EconomyVariableSettings::KeyOfTime(int levelNumber, int index) const {
    // The level is 0-based here, unlike in the one-text form: level 3, index 0 ends in
    // "levelTimes_2_0".
    return fmt::format("{}{}{}_{}", prefix, levelTimesPPKey, levelNumber - 1, index);
}

}  // namespace economy
