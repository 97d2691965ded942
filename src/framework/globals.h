#pragma once

#include "framework/prelude.h"

namespace framework {

enum class AppState { unknown = -1, init = 0, loading = 1, menu = 11, game = 21 };
enum class AppBackgroundReason { Unknown, Ad, RewardedAd, Twitter, Facebook, SocialOther };

// The arena game's process-wide state. Scene loads don't reset it.
struct Globals {
    static constexpr int targetFramerate = 60;
    static constexpr int levelsCount = 54;
    static constexpr int arenaCount = 9;
    // Behind the lives display while a wildcard is active.
    static constexpr Color colorWildcard = Color::FromBytes(131, 220, 162);

    static inline AppState appState = AppState::unknown;
    static inline AppBackgroundReason appBackgroundReason = AppBackgroundReason::Unknown;
    static inline std::string applicationVersion = "0.0.1";
};

}  // namespace framework
