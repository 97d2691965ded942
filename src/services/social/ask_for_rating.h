#pragma once

#include <string>

#include "engine/core/calendar.h"
#include "framework/prelude.h"

namespace services {

// Paces the arena game's request for a rating: every 48 hours at most, until the player rates or declines.
class AskForRating {
public:
    static bool CanAskForRating();
    static void DidShowDialogNow();
    // Does nothing without a connection, so the player is asked again.
    static void RateApp();
    static void SetDontAksMeAgain();

    static DateTime GetLastShown();
    static bool DidShowBefore();
    static bool DidRate();
    static bool DontAskMeAgain();
    static std::string getRateURL();
};

}  // namespace services
