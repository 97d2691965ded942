/*
 * Moves the player's progress between the Economy's fields and the preferences. Loading fills each
 * absent value with a default, reads both settings sets and the level records, and sets isLoaded
 * at the very end; saving refuses to write until that flag is set. The plain integer counters
 * share one table that both directions loop over, while lists, level records and settings use text
 * encodings of their own. Other code saves through the static Save, which does nothing without an
 * instance.
 */
#include "economy/economy.h"
#include "economy/economy_play_time_timer.h"
#include "framework/user_prefs.h"

namespace economy {
namespace {

// These strings are the stored format, odd spellings included. Changing one makes existing players
// lose the value saved under it.
constexpr char bonusStartPointsPPKey[] = "kBonusStartPoints";
constexpr char livesPPKey[] = "kLives";
constexpr char wildcardsPPKey[] = "kWildcards";
constexpr char dateOfLastAdShownPPKey[] = "kdateOfLastAdShown";
constexpr char playTimeInMinutesAtLastRewardedVideoPPKey[] = "kPlayTimeAtLastRewardedVideo";
constexpr char totalPlayTimePPKey[] = "kTotalPlayTime";
constexpr char livesRewardedPerPlayTimePPKey[] = "kLivesRewardedPerPlayTime";
constexpr char livesSpentPerPlayTimePPKey[] = "kLivesSpentPerPlayTime";
constexpr char livesSpentPerWildcardPPKey[] = "kLivesSpentPerWildcard";
constexpr char levelDataKeyPrefix[] = "kLevelData_";  // the whole key
constexpr char tutorialLevelDataPPKey[] = "kTutorialLevelData";
constexpr char totalLivesSpentPPKey[] = "kTotalLivesSpent";
constexpr char totalLivesRewardedPPKey[] = "kTotalLivesRewarded";
constexpr char totalWildcardsSpentPPKey[] = "kTotalWildcardsSpent";
constexpr char totalWildcardsRewardedPPKey[] = "kTotalWildcardsRewarded";
constexpr char arenasUnlockedAtLevelFinishPPKey[] = "kArenasUnlockedAtLevelFinish";
constexpr char dateOfFirstLaunchPPKey[] = "kDateOfFirstLaunch";
constexpr char applicationVersionPPKey[] = "kAppVersion";
constexpr char recordAttemptsStartedPPKey[] = "kRecordAttemptsStarted";
constexpr char recordAttemptsAchievedPPKey[] = "kRecordAttemptsAchieved";

// Marks a key that isn't stored, so a real value of -1 can't be told from a missing one.
constexpr int kAbsent = -1;

int LoadAmount(std::string_view key, int startingAmount, int cap) {
    const int stored = UserPrefs::getInt(key, kAbsent);
    // With a starting amount of 100 and a cap of 9999, a stored 12000 loads as 9999, -5 as 0, and
    // -1 as 100.
    return stored == kAbsent ? startingAmount : std::clamp(stored, 0, cap);
}

std::vector<int> LoadOpenedArenas() {
    std::vector<int> arenas;
    for (const std::string& part : Split(UserPrefs::getString(arenasUnlockedAtLevelFinishPPKey, ""), ",")) {
        // A part that isn't a number becomes 0 and fails the range check below, so one damaged
        // part is dropped without losing the rest. Empty text gives an empty list.
        const int arena = ParseNumber<int>(part).value_or(0);
        if (arena >= 1 && arena <= Globals::arenaCount) arenas.push_back(arena);
    }
    return arenas;
}

}  // namespace

// A number that starts at 0, and its key.
struct Economy::StoredCounter {
    std::string_view key;
    // A pointer to member, applied to an object with this->*field, which lets one static table
    // serve loading and saving.
    int Economy::*field;
};

// A new counter needs a row here and nothing more, since both loops pick it up.
std::span<const Economy::StoredCounter> Economy::StoredCounters() {
    static constexpr StoredCounter kCounters[] = {
        {playTimeInMinutesAtLastRewardedVideoPPKey, &Economy::playTimeInMinutesAtLastRewardedVideo},
        {totalLivesSpentPPKey, &Economy::_totalLivesSpent},
        {totalLivesRewardedPPKey, &Economy::_totalLivesRewarded},
        {totalWildcardsSpentPPKey, &Economy::_totalWildcardsSpent},
        {totalWildcardsRewardedPPKey, &Economy::_totalWildcardsRewarded},
        {totalPlayTimePPKey, &Economy::totalPlayTime},
        {livesSpentPerPlayTimePPKey, &Economy::livesSpentPerPlayTime},
        {livesRewardedPerPlayTimePPKey, &Economy::livesRewardedPerPlayTime},
        {livesSpentPerWildcardPPKey, &Economy::_livesSpentPerWildcard},
        {recordAttemptsStartedPPKey, &Economy::_recordAttemptsStarted},
        {recordAttemptsAchievedPPKey, &Economy::_recordAttemptsAchieved},
    };
    return kCounters;
}

void Economy::LoadInfoFromPlayerPrefs() {
    LoadBonusStartPoints();
    _lives = LoadAmount(livesPPKey, EconomySettings::startingLives, EconomySettings::maxLives);
    _wildcards =
        LoadAmount(wildcardsPPKey, EconomySettings::startingWildcards, EconomySettings::maxWildcards);

    const DateTime now = Calendar::UtcNow();
    // The first launch is cut to the start of its day. Without a stored ad date, the last ad
    // counts as shown now.
    dateOfFirstLaunch = UserPrefs::getDate(dateOfFirstLaunchPPKey, floor<std::chrono::days>(now));
    dateOfLastAdShown = UserPrefs::getDate(dateOfLastAdShownPPKey, now);

    const std::string storedVersion = UserPrefs::getString(applicationVersionPPKey, "");
    _applicationVersion = Globals::applicationVersion;
    // An empty stored version means a first launch, which isn't a change. Saving writes the
    // current version, so the flag is false again on the next start.
    _applicationVersionChanged = !storedVersion.empty() && storedVersion != _applicationVersion;

    for (const auto& [key, field] : StoredCounters()) this->*field = UserPrefs::getInt(key, 0);
    arenasUnlockedAtLevelFinish = LoadOpenedArenas();

    currentSettings.LoadFromPlayerPrefs(true);
    // The set is created first because loading is its own method, then dropped if it has no stored
    // date. A filled newSettings therefore means that a set is waiting.
    if (!newSettings.emplace(newEconomySettingsPPKeyPrefix).LoadFromPlayerPrefs(false)) newSettings.reset();

    LoadUserData();
    // Last, so that a save during loading can't write half-filled fields.
    isLoaded = true;
}

void Economy::LoadBonusStartPoints() {
    bonusStartPoints = UserPrefs::getInt(bonusStartPointsPPKey, kAbsent);
    if (bonusStartPoints != kAbsent) return;
    // Without a stored bonus, it is derived from the old tutorial records: three finished levels
    // give 3. Once saved, even a 0 counts as stored and this step is skipped.
    TutorialLevelData::Decode(UserPrefs::getString(tutorialLevelDataPPKey, ""), userTutorialLevelData);
    bonusStartPoints =
        static_cast<int>(std::ranges::count(userTutorialLevelData, true, &TutorialLevelData::finished));
}

void Economy::LoadUserData() {
    LevelData::Decode(UserPrefs::getString(levelDataKeyPrefix, ""), userLevelData);
    // Fills up to levelsCount, so levels added since the last save get fresh records. The record
    // at index 0 belongs to level 1.
    for (int index = static_cast<int>(userLevelData.size()); index < Globals::levelsCount; ++index)
        userLevelData.push_back(LevelData::Fresh(index));
}

void Economy::Save() {
    if (instance) instance->SaveInfoToPlayerPrefs();
}

void Economy::SaveInfoToPlayerPrefs() {
    // An economy that ends before it has started, as a duplicate does, would write zeros over the progress.
    if (!isLoaded) return;

    UserPrefs::setInt(bonusStartPointsPPKey, bonusStartPoints);
    UserPrefs::setInt(livesPPKey, _lives);
    UserPrefs::setInt(wildcardsPPKey, _wildcards);
    UserPrefs::setDate(dateOfLastAdShownPPKey, dateOfLastAdShown);
    UserPrefs::setDate(dateOfFirstLaunchPPKey, dateOfFirstLaunch);
    UserPrefs::setString(applicationVersionPPKey, _applicationVersion);
    // Must precede the loop, which writes totalPlayTime as one of the counters. Without a timer,
    // the loaded total is written back unchanged.
    if (playTimeTimer) totalPlayTime = playTimeTimer->GetTotalPlayTime();
    for (const auto& [key, field] : StoredCounters()) UserPrefs::setInt(key, this->*field);
    UserPrefs::setString(arenasUnlockedAtLevelFinishPPKey,
                         fmt::to_string(fmt::join(arenasUnlockedAtLevelFinish, ",")));
    SaveUserData_CustomEncoding();

    currentSettings.SaveToPlayerPrefs();
    if (newSettings) newSettings->SaveToPlayerPrefs();
    // One flush at the end covers everything above, including the settings, which don't flush by
    // themselves.
    UserPrefs::Save();
}

void Economy::SaveUserData_CustomEncoding() const {
    UserPrefs::setString(levelDataKeyPrefix, LevelData::Encode(userLevelData));
}

}  // namespace economy
