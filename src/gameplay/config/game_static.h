#pragma once

namespace gameplay {

enum class CustomMode { Normal, Xmas };
enum class HomeAction { None, GoStoryMode };

// The main game's values that survive the reloads of its scene.
class GameStatic {
public:
    // Carries out a pending GoStoryMode.
    static void DoActionGoToStoryMode();

    // Xmas from just before the reload into the seasonal level until its play begins.
    static inline CustomMode CurrentMode = CustomMode::Normal;
    static inline gameplay::HomeAction HomeAction = gameplay::HomeAction::None;
    // Whose turn it is on the home menu: the free coins', else the free skin's.
    static inline bool SwitchBallCoinFree = false;
    static inline bool IsFirstTimeChangeModeSkyBox = false;
    static inline float DELAY_REMOTE_SET_ACTIVE = 0;  // seconds
};

}  // namespace gameplay
