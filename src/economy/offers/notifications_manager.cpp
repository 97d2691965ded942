/*
 * Runs the offers of lives: finds which are ready, lists those on show and reports each step to
 * analytics. LoadSettings copies shared pointers, so the manager and the settings work on the same
 * Notification objects. An offer found ready stays `available` until Complete, Dismiss or
 * CheckForCheating clears it. RefreshActiveNotifications rebuilds the list, while Complete and
 * Dismiss take a name off it at once.
 */
#include "economy/offers/notifications_manager.h"

#include "economy/economy.h"
#include "economy/economy_variable_settings.h"
#include "services/analytics/custom_analytics.h"

namespace economy {
namespace {

using namespace std::chrono_literals;
using enum NotificationName;
using std::chrono::days;

constexpr int kPlaySecondsBeforeRewardedAd = 600;

// Something that happens to an offer. It is reported every time, and once more the first time.
struct Moment {
    std::string_view eachTime;
    std::string_view firstTime;
    // The flag in the offer that remembers that the first time has passed.
    bool Notification::*hasHappened;
};

constexpr Moment kFoundReady{" - Available", " - Available", &Notification::everAvailable};
constexpr Moment kCollected{" - Collected", " - Collected", &Notification::everCollected};
// The two labels differ in the case of "once", and analytics receives them as written.
constexpr Moment kClosedOnce{" - Closed Once", " - Closed once", &Notification::everClosedOnce};
constexpr Moment kClosedTwice{" - Closed Twice", " - Closed Twice", &Notification::everClosedTwice};
constexpr Moment kClockSetBack{" - Cheat", " - Cheat", &Notification::everCheated};

void Count(Notification& offer, const Moment& moment) {
    using services::CustomAnalytics;
    const std::string_view name = EnumName(offer.name);
    CustomAnalytics::LogNotificationsEvent("Count", fmt::format("{}{}", name, moment.eachTime));
    // Sets the flag and tests its old value in one step. Three collections send "Count" three
    // times and "User Count" once; the flag is part of the encoded record.
    if (!std::exchange(offer.*moment.hasHappened, true))
        CustomAnalytics::LogNotificationsEvent("User Count", fmt::format("{}{}", name, moment.firstTime));
}

void PutOnOffer(Notification& offer) {
    // Only the change from false to true is counted, so repeated polling reports an offer once.
    if (!std::exchange(offer.available, true)) Count(offer, kFoundReady);
}

NotificationsManager::Records::value_type BuiltIn(const Notification& offer) {
    return {offer.name, std::make_shared<Notification>(offer)};
}

}  // namespace

const NotificationsManager::Records& NotificationsManager::defaultNotifications() {
    // Built on the first call. A copy of the map copies pointers, so it shares these Notification
    // objects.
    static const Records records{
        BuiltIn({.name = DailyReward, .cooldowns = {days{1}}, .reward = 25}),
        BuiltIn({.name = Facebook, .cooldowns = {days{2}, days{3}, days{7}}, .reward = 10}),
        BuiltIn({.name = Twitter, .cooldowns = {days{2}, days{3}, days{7}}, .reward = 10}),
        BuiltIn({.name = RewardedAd, .cooldowns = {10min, 30min, days{2}}, .dailyLimit = 10, .reward = 10}),
    };
    return records;
}

void NotificationsManager::LoadSettings(const EconomyVariableSettings* settings) {
    // Settings without notifications leave the present records in force. The active list is not
    // rebuilt here; that waits for the next refresh.
    if (settings && !settings->notifications.empty()) notifications = settings->notifications;
}

Notification* NotificationsManager::GetNotification(NotificationName name) const {
    const auto found = notifications.find(name);
    // The record still belongs to the map's shared pointer, so the result should not be kept
    // across LoadSettings.
    if (found != notifications.end()) return found->second.get();
    Log::Info("WTF : {} not found for NotificationsManager->GetNotification", EnumName(name));
    return nullptr;
}

bool NotificationsManager::RefreshActiveNotifications() {
    // The old list is kept for the comparison at the end. The map is walked in the order of the
    // enum, so equal contents also have equal order.
    const std::vector<NotificationName> before = std::exchange(activeNotifications, {});
    for (const auto& [name, offer] : notifications) {
        if (!offer->available && IsReadyAndAvailable(name)) PutOnOffer(*offer);
        // A rewarded ad offer leaves the list while no ad is at hand but stays `available`, so it
        // returns without a new wait or report.
        const bool canBeListed = name == RewardedAd ? Economy::isRewardedAdAvailable() : name != DailyReward;
        if (offer->available && canBeListed) activeNotifications.push_back(name);
    }
    return activeNotifications != before;
}

int NotificationsManager::GetActiveNotificationsCount() {
    Notification* daily = GetNotification(DailyReward);
    const bool isDailyReady = daily && daily->IsReady();
    if (isDailyReady) PutOnOffer(*daily);
    // The bool adds 0 or 1: two listed offers and a ready daily reward give 3.
    return static_cast<int>(activeNotifications.size()) + isDailyReady;
}

bool NotificationsManager::IsReadyAndAvailable(NotificationName name) {
    Log::Info("IsReadyAndAvailable {}", EnumName(name));
    // These two are never found ready here, so they are listed only if their record already says
    // `available`.
    if (name == Facebook || name == Twitter) return false;
    if (name == RewardedAd) {
        const bool hasAd = Economy::isRewardedAdAvailable();
        Log::Info("{} is ready : Economy.isRewardedAdAvailable= {}", EnumName(name), FlagText(hasAd));
        if (Economy::GetTotalPlayTime() < kPlaySecondsBeforeRewardedAd || !hasAd) return false;
    }
    Notification* offer = GetNotification(name);
    return offer && offer->IsReady();
}

int NotificationsManager::GetRemainingSeconds(NotificationName name) const {
    const Notification* offer = GetNotification(name);
    // A missing record gives -1, the same as a wait that has just ended.
    return offer ? offer->GetRemainingSeconds() : -1;
}

int NotificationsManager::GetReward(NotificationName name) const {
    const Notification* offer = GetNotification(name);
    return offer ? offer->reward : 0;
}

void NotificationsManager::Complete(NotificationName name) {
    Notification* offer = GetNotification(name);
    if (!offer) return;
    offer->Complete();
    std::erase(activeNotifications, name);
    // Also sets everCollected, which moves the daily reward from its short first wait to its
    // regular cooldown.
    Count(*offer, kCollected);
}

void NotificationsManager::Dismiss(NotificationName name) {
    Notification* offer = GetNotification(name);
    if (!offer) return;
    offer->Dismiss();
    std::erase(activeNotifications, name);
    // Dismiss has already moved the index on, so 1 means the first dismissal and 2 the second.
    // With three waits the third wraps to 0 and is not counted.
    if (offer->currentCooldown == 1) Count(*offer, kClosedOnce);
    if (offer->currentCooldown == 2) Count(*offer, kClosedTwice);
}

bool NotificationsManager::CheckForCheating() {
    const DateTime now = Calendar::UtcNow();
    bool hasCorrected = false;
    for (const auto& [name, offer] : notifications) {
        // A start in the future would hold the offer back until the clock caught up with it.
        if (offer->lastCompleted <= now) continue;
        offer->available = false;
        // The whole wait is served again from now; dailyCount and currentCooldown stay as they
        // were.
        offer->lastCompleted = now;
        Count(*offer, kClockSetBack);
        hasCorrected = true;
    }
    return hasCorrected;
}

}  // namespace economy
