/*
 * Shortcuts that let a dialog's button handler click, report and move on in one or two calls.
 */
#pragma once

#include "economy/economy.h"
#include "framework/audio/audio.h"
#include "gameplay/game.h"
#include "services/analytics/custom_analytics.h"
#include "ui/dialogs/user_interface.h"

// What the play dialogs' source files have in common.
namespace ui {

using economy::Economy;
using economy::GameMode;
using gameplay::Game;
using gameplay::GameState;

// Dereferences the instance unchecked, so code that may run once the interface is gone, such as an
// OnClose, tests GetInstance() first.
inline UserInterface& Interface() {
    return *UserInterface::GetInstance();
}

inline void Report(std::string_view category, std::string_view action) {
    services::CustomAnalytics::LogUIEvent(category, action);
}

// A button's sound and its event.
inline void Click(std::string_view category, std::string_view action) {
    Audio::PlaySoundButton();
    Report(category, action);
}

inline void CloseAndPlay(int levelNumber, GameMode gameMode) {
    Interface().CloseModalDialog(false);
    Interface().StartLevel(levelNumber, gameMode);
}

// Closes before it opens, so that the dialog removed is the one on top now and not the new one.
inline void ReplaceTopDialog(Ref<GenericDialog> next) {
    Interface().CloseModalDialog(true);
    Interface().OpenModalDialog(next);
}

}  // namespace ui
