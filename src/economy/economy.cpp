/*
 * Runs the economy's life cycle and its balances of lives and wildcards. Init runs at the start
 * and again on each return to the foreground, so its steps must bear repeating. Balances change
 * through AddLives and AddWildcards, which clamp the amount and then fire the event; spending and
 * rewarding keep their counters around those calls.
 */
#include "economy/economy.h"

#include "gameplay/game.h"
#include "platform/settings.h"
#include "services/analytics/custom_analytics.h"

namespace economy {
namespace {

using gameplay::Game;

// Keeps the amount between 0 and its cap; false when the change would have taken it below 0.
bool AddWithin(int& amount, int change, int cap) {
    // Summed in 64 bits so that a large change can't overflow. With 1 left, a change of -3 gives
    // -2: the amount becomes 0 and the result is false.
    const std::int64_t sum = std::int64_t{amount} + change;
    amount = static_cast<int>(std::clamp<std::int64_t>(sum, 0, cap));
    return sum >= 0;
}

}  // namespace

void Economy::Describe(Fields<Economy>& fields) {
    fields.Add("_lives", &Economy::_lives);
    fields.Add("_wildcards", &Economy::_wildcards);
    fields.Add("_totalLivesSpent", &Economy::_totalLivesSpent);
    fields.Add("_totalLivesRewarded", &Economy::_totalLivesRewarded);
    fields.Add("_totalWildcardsSpent", &Economy::_totalWildcardsSpent);
    fields.Add("_totalWildcardsRewarded", &Economy::_totalWildcardsRewarded);
    fields.Add("bonusStartPoints", &Economy::bonusStartPoints);
    fields.Add("arenasUnlockedAtLevelFinish", &Economy::arenasUnlockedAtLevelFinish);
}

void Economy::Awake() {
    if (instance) return object.DestroyNow();
    instance = this;
    newLevelTimesURL = platform::Settings::Current().endpoints.economySettings;
}

void Economy::Init() {
    dateAppReceivedFocus = Calendar::UtcNow();
    // Loaded once, and before the later steps: the play time timer starts from the stored total,
    // and the highest finished level comes from the records.
    if (!isLoaded) LoadInfoFromPlayerPrefs();
    RequestNewSettings();
    InitPlayTimeTimer();
    InitNotifications();
    RefreshHighestFinishedLevel();
    SubscribeToGame();
}

void Economy::OnApplicationPause(bool paused) {
    if (paused) {
        SaveInfoToPlayerPrefs();
        PausePlayTimeTimer();
        const bool hasPlayerLeft = Globals::appBackgroundReason == AppBackgroundReason::Unknown;
        if (hasPlayerLeft && Game::gameState == gameplay::GameState::Paused && Game::currentLevelNumber != -1)
            FromPlayQuitFromApp(Game::currentLevelNumber);
        return;
    }

    Log::Info("!!!App received FOCUS!!!");
    Init();
    StartPlayTimeTimer();
    if (notificationsManager->CheckForCheating()) {
        RefreshActiveNotifications();
        IsNotificationReadyAndAvailable(NotificationName::DailyReward);
    }
}

bool Economy::AddLives(int livesToAdd) {
    if (!instance) return true;
    const bool hadEnough = AddWithin(instance->_lives, livesToAdd, EconomySettings::maxLives);
    FireLivesChangedEvent(livesToAdd);
    return hadEnough;
}

bool Economy::AddWildcards(int wildcardsToAdd) {
    if (wildcardsToAdd == 0) return false;
    if (!instance) return true;
    const bool hadEnough = AddWithin(instance->_wildcards, wildcardsToAdd, EconomySettings::maxWildcards);
    FireWildcardsChangedEvent(wildcardsToAdd);
    return hadEnough;
}

bool Economy::ConsumeLifeI() {
    // With no lives left this is false and the counters stay put, though the event still fires
    // with -1. On success, listeners run before the counters rise.
    if (!AddLives(-1)) return false;
    ++_totalLivesSpent;
    ++livesSpentPerCheckPoint;
    ++livesSpentPerPlayTime;
    ++_livesSpentPerWildcard;
    return true;
}

bool Economy::ConsumeWildcardI() {
    if (!AddWildcards(-1)) return false;
    ++_totalWildcardsSpent;
    // Logged before the reset below, which starts the count for the next wildcard.
    services::CustomAnalytics::LogWildcardUse(Game::currentLevelNumber, _lives, _livesSpentPerWildcard);
    _livesSpentPerWildcard = 0;
    return true;
}

void Economy::RewardLives(int count) {
    // The counters take the full reward, even where the cap lets fewer lives through.
    _totalLivesRewarded += count;
    livesRewardedPerPlayTime += count;
    AddLives(count);
}

}  // namespace economy
