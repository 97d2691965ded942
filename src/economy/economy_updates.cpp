/*
 * Fetches a newer settings set, previews what it would earn the player, and puts it in force. A
 * downloaded set waits in newSettings, beside currentSettings, until ApplyNewSettings merges it.
 * The bonus methods score the existing records against the waiting times without changing
 * anything.
 */
#include <numeric>

#include "economy/economy.h"
#include "engine/net/http.h"

namespace economy {

// A waiting set counts when it has level times and a strictly later date than the one in force.
bool Economy::gameDataUpdated() {
    if (!instance || !instance->newSettings) return false;
    const EconomyVariableSettings& waiting = *instance->newSettings;
    return !waiting.levelTimes.empty() && instance->currentSettings.date < waiting.date;
}

std::vector<int> Economy::bonusPoints() {
    std::vector<int> bonuses;
    if (!gameDataUpdated()) return bonuses;
    // Starts at 0 so that the index equals the level number. Without an update the list is empty
    // rather than full of zeros.
    for (int levelNumber = 0; levelNumber <= Globals::levelsCount; ++levelNumber)
        bonuses.push_back(GetBonusPointsForLevel(levelNumber));
    return bonuses;
}

int Economy::GetBonusPointsForLevel(int levelNumber) {
    const LevelData* level = GetLevelData(levelNumber);
    if (!level || !gameDataUpdated()) return 0;
    const int points = GetNumberOfPointsForTimeI(levelNumber, level->record, *instance->newSettings);
    // With 3 points now and 4 under the new times the bonus is 1; with 2 under the new times it is
    // 0.
    return std::max(points - level->currentPoints, 0);
}

int Economy::totalBonusPoints() {
    const std::vector<int> bonuses = bonusPoints();
    return std::accumulate(bonuses.begin(), bonuses.end(), 0);
}

void Economy::ApplyNewSettings() {
    if (!instance) return;
    EconomyVariableSettings& inForce = instance->currentSettings;
    if (std::optional<EconomyVariableSettings>& waiting = instance->newSettings) {
        inForce.Overwrite(&*waiting);
        // Deleted while the object still exists, since its prefix and tables name the keys. Left
        // in the preferences, the set would be waiting again at the next start.
        waiting->DeleteFromPlayerPrefs();
        waiting.reset();
    }
    // Needs the merged times, so it follows the merge. It also runs when no set was waiting.
    instance->RecalculatePoints();
    if (GetAdManager()) GetAdManager()->LoadSettings(&inForce);
    if (Offers()) Offers()->LoadSettings(&inForce);
}

// Points never fall.
void Economy::RecalculatePoints() {
    int levelNumber = 0;
    for (LevelData& level : userLevelData) {
        const int points = GetNumberOfPointsForTimeI(++levelNumber, level.record, currentSettings);
        level.currentPoints = std::max(level.currentPoints, points);
    }
}

void Economy::RequestNewSettings() {
    // The flag keeps a second download from starting while one runs, and an empty URL means there
    // is nothing to ask.
    if (!requestRunning && !newLevelTimesURL.empty()) StartRoutine(RequestNewSettingsCoroutine());
}

Routine Economy::RequestNewSettingsCoroutine() {
    requestRunning = true;
    const HttpCall call{{.url = newLevelTimesURL}};
    co_await call.Finished();

    const HttpReply& reply = call.Reply();
    if (!reply.Succeeded()) {
        Log::Info("Error getting new settings {}", reply.error);
    } else if (reply.body.empty()) {
        Log::Info("No text found at adress : {}", newLevelTimesURL);
    } else {
        Log::Info("Downloaded new settings from : {}", newLevelTimesURL);
        if (const auto downloaded =
                EconomyVariableSettings::LoadFromJson(newEconomySettingsPPKeyPrefix, reply.body, true)) {
            // A new set has the minimum date, so it accepts a download with any later one. A set
            // already waiting gives way only to a newer download.
            if (!newSettings) newSettings.emplace(newEconomySettingsPPKeyPrefix);
            newSettings->Overwrite(&*downloaded);
            Log::Info("Parsed new settings : {}", FormatDate(newSettings->date));
        } else {
            Log::Info("Could not parse new settings.");
        }
        co_await NextFrame{};
    }
    requestRunning = false;
}

}  // namespace economy
