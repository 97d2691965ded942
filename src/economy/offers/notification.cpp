/*
 * Keeps the state of one offer: how long it waits, whether it may be shown again, and its form as
 * text. lastCompleted marks the start of the wait and currentCooldown picks its length; Complete
 * and Dismiss set both, and IsReady and GetRemainingSeconds measure them against the UTC clock. No
 * timer clears the daily count: IsReady and Complete do so when they find that a new day has
 * begun.
 */
#include "economy/offers/notification.h"

#include <limits>

#include "framework/utils/utils.h"

namespace economy {
namespace {

using namespace std::chrono;

// A new player gets the first daily reward sooner.
constexpr TimeSpan kFirstDailyRewardWait = 15min;

// In the order in which Decode passes the fields to ReadFields, whose result indexes this array. A
// new field needs the same place in Encode, Decode and here, and one put before currentCooldown
// also moves kCurrentCooldownField.
constexpr std::array kFieldNames{"name",          "cooldowns",       "dailyLimit",     "reward",
                                 "available",     "currentCooldown", "dailyCount",     "lastCompleted",
                                 "everAvailable", "everCollected",   "everClosedOnce", "everClosedTwice",
                                 "everCheated"};
constexpr size_t kMandatoryFields = 4;
constexpr size_t kCurrentCooldownField = 5;

// "00:10:00", or with days "2.00:00:00".
std::string SpanText(TimeSpan span) {
    // floor keeps `rest` from being negative, as hh_mm_ss would drop the sign from its hours.
    // Minus one hour becomes -1 day and 23 hours, "-1.23:00:00".
    const days whole = floor<days>(span);
    const hh_mm_ss rest{span - whole};
    return fmt::format("{}{:02}:{:02}:{:02}", whole.count() ? fmt::format("{}.", whole.count()) : "",
                       rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace

bool ReadText(std::string_view text, NotificationName& value) {
    // Unknown text and the text "None" end alike, and `value` is left untouched.
    const NotificationName name = ParseEnum<NotificationName>(text).value_or(NotificationName::None);
    if (name == NotificationName::None) return false;
    value = name;
    return true;
}

TimeSpan Notification::GetCooldown() const {
    // Applies whatever `cooldowns` holds. Complete does not set everCollected;
    // NotificationsManager does, when it counts the collection.
    if (name == NotificationName::DailyReward && !everCollected) return kFirstDailyRewardWait;
    return cooldowns.empty() ? TimeSpan{} : cooldowns[IsPastLastCooldown() ? 0 : currentCooldown];
}

bool Notification::IsReady() {
    // Comes before the limit test, or yesterday's full count would still block the offer today.
    CheckForDailyLimitReset();
    if (dailyLimit > 0 && dailyCount >= dailyLimit) return false;
    if (IsPastLastCooldown()) currentCooldown = 0;
    return cooldowns.empty() || Calendar::UtcNow() >= lastCompleted + GetCooldown();
}

int Notification::GetRemainingSeconds() const {
    if (cooldowns.empty()) return 0;
    // Rounds down, so half a second left gives 0 and half a second past the end gives -1.
    const seconds remaining = floor<seconds>(lastCompleted + GetCooldown() - Calendar::UtcNow());
    using Limits = std::numeric_limits<int>;
    // An int holds about 68 years of seconds, and a wait counted from kMinimumDate can lie further
    // back.
    return static_cast<int>(std::clamp<std::int64_t>(remaining.count(), Limits::min(), Limits::max()));
}

void Notification::Complete() {
    available = false;
    // Must come before the two lines below: the count has to be cleared before it grows, and the
    // old lastCompleted is what shows the change of day. Ten collections yesterday and one now
    // give 1, not 11.
    CheckForDailyLimitReset();
    ++dailyCount;
    lastCompleted = Calendar::UtcNow();
    currentCooldown = 0;
}

void Notification::Dismiss() {
    available = false;
    // With three waits the index runs 0, 1, 2, 0. std::ssize is signed, so an empty list compares
    // with -1 and gives 0.
    currentCooldown = currentCooldown < std::ssize(cooldowns) - 1 ? currentCooldown + 1 : 0;
    lastCompleted = Calendar::UtcNow();
}

void Notification::CheckForDailyLimitReset() {
    // Compares calendar days, not 24 hours: 23:59 and 00:01 are different days. A clock set back
    // to an earlier day clears nothing.
    if (lastCompleted != kMinimumDate && floor<days>(lastCompleted) < floor<days>(Calendar::UtcNow()))
        dailyCount = 0;
}

// currentCooldown may now lie past the end of a shorter list; GetCooldown and IsReady then fall
// back to the first wait.
void Notification::Overwrite(const Notification& newNotification) {
    name = newNotification.name;
    cooldowns = newNotification.cooldowns;
    dailyLimit = newNotification.dailyLimit;
    reward = newNotification.reward;
}

std::string Notification::Encode() const {
    // The waits are joined by '|' because ';' parts the fields.
    return fmt::format("{};{};{};{};{};{};{};{};{};{};{};{};{}", EnumName(name),
                       Utils::EncodeTimeSpanList(cooldowns, '|'), dailyLimit, reward, FlagText(available),
                       currentCooldown, dailyCount, FormatDate(lastCompleted), FlagText(everAvailable),
                       FlagText(everCollected), FlagText(everClosedOnce), FlagText(everClosedTwice),
                       FlagText(everCheated));
}

// Reads straight into this object, so after false some fields may already hold new values.
bool Notification::Decode(std::string_view encoded) {
    if (encoded.empty()) {
        Log::Info("Notification->Decode : encoded is empty");
        return false;
    }
    std::optional<size_t> damaged =
        ReadFields(encoded, name, cooldowns, dailyLimit, reward, available, currentCooldown, dailyCount,
                   lastCompleted, everAvailable, everCollected, everClosedOnce, everClosedTwice, everCheated);
    // IsPastLastCooldown looks only at the upper end, so a negative index would reach before the
    // start of `cooldowns`.
    if (currentCooldown < 0) {
        currentCooldown = 0;
        damaged = kCurrentCooldownField;
    }
    if (damaged) {
        Log::Info("Notification->Decode : could not decode {}", kFieldNames[*damaged]);
        return false;
    }
    // ReadFields accepts a text that ends early, so the terms are counted separately. With three
    // fields the log names index 3, the first one absent.
    const size_t fieldCount = Split(encoded, ";").size();
    if (fieldCount < kMandatoryFields) {
        Log::Info("Notification->Decode : mandatory value not found at index {}", fieldCount);
        return false;
    }
    return true;
}

std::string Notification::ToString() const {
    std::vector<std::string> waits;
    for (const TimeSpan wait : cooldowns) waits.push_back(SpanText(wait));
    return fmt::format(
        "\n    Notification:"
        "\n\t name: {}"
        "\n\t cooldowns:{}"
        "\n\t dailyLimit: {}"
        "\n\t reward: {}"
        "\n\t\t USER DATA:"
        "\n\t\t available: {}"
        "\n\t\t currentCooldown: {}"
        "\n\t\t dailyCount: {}"
        "\n\t\t lastCompleted: {}"
        "\n\t\t everAvailable: {}"
        "\n\t\t everCollected: {}"
        "\n\t\t everClosedOnce: {}"
        "\n\t\t everClosedTwice: {}"
        "\n\t\t everCheated: {}"
        "\n ",
        EnumName(name), waits.empty() ? "NULL" : fmt::to_string(fmt::join(waits, ", ")), dailyLimit, reward,
        FlagText(available), currentCooldown, dailyCount, FormatDate(lastCompleted), FlagText(everAvailable),
        FlagText(everCollected), FlagText(everClosedOnce), FlagText(everClosedTwice), FlagText(everCheated));
}

}  // namespace economy
