#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/stored_text.h"

namespace economy {

enum class NotificationName { None, DailyReward, Facebook, Twitter, RewardedAd };

// An offer of lives that comes back after a wait, and what the player has done with it so far.
struct Notification {
    NotificationName name = NotificationName::None;
    // The waits. Collecting goes back to the first, and each dismissal on to the next.
    std::vector<TimeSpan> cooldowns;
    int dailyLimit = -1;  // collections in a UTC day; no limit unless positive
    int reward = 0;       // lives

    bool available = false;  // found ready, and on offer
    int currentCooldown = 0;
    int dailyCount = 0;
    DateTime lastCompleted = kMinimumDate;  // when the present wait began

    // Whether each moment has been reported for this player.
    bool everAvailable = false;
    bool everCollected = false;
    bool everClosedOnce = false;
    bool everClosedTwice = false;
    bool everCheated = false;

    TimeSpan GetCooldown() const;
    bool IsReady();
    // Negative once the wait is over.
    int GetRemainingSeconds() const;

    void Complete();
    void Dismiss();
    void CheckForDailyLimitReset();
    // Takes the other's terms, and keeps the player's data.
    void Overwrite(const Notification& newNotification);

    std::string Encode() const;
    // The player's data may be missing. False, with the reason logged, for a damaged text.
    bool Decode(std::string_view encoded);
    std::string ToString() const;

private:
    bool IsPastLastCooldown() const { return currentCooldown >= std::ssize(cooldowns); }
};

// As the readers of stored_text.h; None is no offer's name.
bool ReadText(std::string_view text, NotificationName& value);

}  // namespace economy
