#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/offers/notification.h"

namespace economy {

class EconomyVariableSettings;

// Decides which offers of lives the player is shown. Its records are those of the settings in force, so
// what it changes is saved with them.
class NotificationsManager {
public:
    using Notification = economy::Notification;
    using NotificationName = economy::NotificationName;
    using Records = std::map<NotificationName, std::shared_ptr<Notification>>;

    static const Records& defaultNotifications();

    // Null settings change nothing.
    void LoadSettings(const EconomyVariableSettings* settings);
    // Null, with a line in the log, for a name without a record.
    Notification* GetNotification(NotificationName name) const;

    // True when the list changed.
    bool RefreshActiveNotifications();
    // The offers in the order they were found. The daily reward has a place of its own, and is never listed.
    const std::vector<NotificationName>& ActiveNotifications() const { return activeNotifications; }
    // For the badge: the list, and the daily reward when it is ready.
    int GetActiveNotificationsCount();

    bool IsReadyAndAvailable(NotificationName name);
    int GetRemainingSeconds(NotificationName name) const;
    int GetReward(NotificationName name) const;

    void Complete(NotificationName name);
    void Dismiss(NotificationName name);
    // Restarts each wait that began in the future, as it did if the clock was set back. True if there was
    // one.
    bool CheckForCheating();

    // The game sends no notifications through the operating system.
    void ScheduleDailyRewardLocalNotification(DateTime /*fireDate*/) {}
    void CancelAllLocalNotifications() {}
    void ResetAppBadgeIcon() {}
    void RegisterForLocalNotification() {}

private:
    Records notifications;
    std::vector<NotificationName> activeNotifications;
};

}  // namespace economy
