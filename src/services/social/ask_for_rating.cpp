/*
 * Decides whether the rating dialog may appear, from three values kept in the player's
 * preferences. A rating or a refusal blocks it for good, while the time of the last showing only
 * delays it. The caller must report each showing through DidShowDialogNow, or the pause never
 * starts.
 */
#include "services/social/ask_for_rating.h"

#include "framework/user_prefs.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace services {
namespace {

// These names are the stored data's own, so changing the text of one would lose what players have
// already answered.
constexpr char kLastShownKey[] = "AskForRatingLastShown";
constexpr char kDidRateKey[] = "AskForRatingDidRate";
constexpr char kDontAskKey[] = "AskForRatingDontAksMeAgain";
constexpr std::chrono::hours kPause{48};

}  // namespace

bool AskForRating::CanAskForRating() {
    if (DontAskMeAgain() || DidRate()) return false;
    // The comparison is strict: after a showing on Monday at 10:00 UTC, the answer turns true just
    // after Wednesday 10:00.
    return !DidShowBefore() || Calendar::UtcNow() > GetLastShown() + kPause;
}

void AskForRating::DidShowDialogNow() {
    UserPrefs::setDate(kLastShownKey, Calendar::UtcNow());
}

void AskForRating::RateApp() {
    if (!platform::Services::Device().IsInternetReachable()) return;
    // Recorded and saved before the link takes the player out of the game. The flag therefore
    // means that the store was opened from here, not that a rating was given.
    UserPrefs::setBool(kDidRateKey, true);
    UserPrefs::Save();
    platform::Services::Links().Open(getRateURL());
}

void AskForRating::SetDontAksMeAgain() {
    UserPrefs::setBool(kDontAskKey, true);
    UserPrefs::Save();
}

DateTime AskForRating::GetLastShown() {
    return UserPrefs::getDate(kLastShownKey, Calendar::UtcNow() - std::chrono::years{1});
}

bool AskForRating::DidShowBefore() {
    return UserPrefs::HasKey(kLastShownKey);
}

bool AskForRating::DidRate() {
    return UserPrefs::getBool(kDidRateKey, false);
}

bool AskForRating::DontAskMeAgain() {
    return UserPrefs::getBool(kDontAskKey, false);
}

std::string AskForRating::getRateURL() {
    return "market://details?id=" + platform::Settings::Current().keys.arenaPackage;
}

}  // namespace services
