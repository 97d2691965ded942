#include "game_support/random_player.h"

#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "economy/economy.h"
#include "economy/game_currency.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "framework/currency/currency_system.h"
#include "framework/globals.h"
#include "ui/dialogs/user_interface.h"

namespace test {
namespace {

using engine::Json;

// Failures that a player can cause and the game may refuse: an ad that has gone by the time it is tapped.
bool MayBeRefused(std::string_view command) {
    return command.starts_with("ad ");
}

bool AnyScreen(const Json& state, const std::function<bool(std::string_view)>& isIt) {
    const std::vector<Json> screens = state["screens"].Items();
    return std::ranges::any_of(screens, [&](const Json& screen) { return isIt(screen.Text()); });
}

bool HasDialog(const Json& state) {
    return AnyScreen(state, [](std::string_view screen) { return screen.starts_with("Dialog"); });
}

bool Shows(const Json& state, std::string_view screen) {
    return AnyScreen(state, [&](std::string_view shown) { return shown == screen; });
}

// The arena game quits at the back key on its map, and the consent dialog has no way past it but its button.
bool BackQuits() {
    using framework::Globals;
    const engine::Ref<ui::UserInterface> screens = ui::UserInterface::GetInstance();
    if (!screens || Globals::appState != framework::AppState::menu) return false;
    return screens->currentModalDialogs.empty() ||
           screens->currentModalDialogs.back() == screens->dialogConsent;
}

// What a player looking for the way out taps first.
bool LooksLikeAWayOut(const Json& button) {
    static const std::vector<std::string_view> kWays = {"Back", "Close", "Ok",         "OK",   "Continue",
                                                        "Play", "Home",  "Next",       "Skip", "Resume",
                                                        "Menu", "Age",   "ButtonClose"};
    return std::ranges::any_of(kWays,
                               [&](std::string_view way) { return button["name"].Text().starts_with(way); });
}

// What a player who wants to play taps first: the way into a level, and on from its end.
bool LooksLikeTheWayOn(const Json& button) {
    static const std::vector<std::string_view> kWays = {
        "Play", "Next", "Continue", "Retry", "button level 1", "button level 2", "Ok"};
    return std::ranges::any_of(kWays, [&](std::string_view way) { return button["name"].Text() == way; });
}

double PlayedSeconds() {
    return static_cast<double>(engine::Time::FrameCount()) / drive::Driver::kFramesPerSecond;
}

}  // namespace

bool RandomPlayer::IsHomeOrPlay(const Json& state) {
    if (!state["ad"].IsNull() || HasDialog(state)) return false;
    if (state["gameState"].Text() == "Playing") return true;
    // The arena game's home is its level map, the main game's its home menu.
    return state["scene"].Text() == "arenas" ? framework::Globals::appState == framework::AppState::menu
                                             : Shows(state, "MenuHome");
}

void RandomPlayer::Play(double gameSeconds) {
    const double end = PlayedSeconds() + gameSeconds;
    while (PlayedSeconds() < end) {
        Step();
        if (++steps % kStepsBetweenEscapes == 0) Escape();
    }
    Escape();
}

Json RandomPlayer::Do(const std::string& command) {
    lastCommand = command;
    const std::string reply = drive::Execute(driver, command);
    transcript.append(command).append(" -> ").append(reply).push_back('\n');
    const Json parsed = Json::Parse(reply, command);
    if (!parsed["ok"].Bool() && !MayBeRefused(command)) {
        throw std::runtime_error{fmt::format("step {}: {} failed: {}", steps, command, reply)};
    }
    if (engine::Application::IsQuitRequested()) {
        throw std::runtime_error{
            fmt::format("step {}: {} quit the game from {}", steps, command, lastState.Raw().dump())};
    }
    lastState = command == "state" ? parsed : State();
    CheckInvariants(lastState);
    return parsed;
}

void RandomPlayer::CheckInvariants(const Json& state) const {
    const auto fail = [&](std::string_view what) {
        throw std::runtime_error{fmt::format("step {}, after {}: {}", steps, lastCommand, what)};
    };
    if (state["errors"].Int() != 0) fail("an exception left a callback");
    using framework::CurrencySystem;
    if (CurrencySystem::GetCurrency(economy::GameCurrency::COIN) < 0) fail("negative coins");
    if (CurrencySystem::GetCurrency(economy::GameCurrency::KEY) < 0) fail("negative keys");
    if (economy::Economy::hasInstance()) {
        using economy::Economy;
        if (Economy::lives() < 0 || Economy::wildcards() < 0 || Economy::totalPoints() < 0) {
            fail(fmt::format("negative balance: {} lives, {} wildcards, {} points", Economy::lives(),
                             Economy::wildcards(), Economy::totalPoints()));
        }
    }
}

void RandomPlayer::TapAnyButton(const Json& state, bool seekingAWayOut) {
    std::vector<Json> buttons = state["buttons"].Items();
    const auto& wanted = seekingAWayOut ? LooksLikeAWayOut : LooksLikeTheWayOn;
    if (Roll(3) != 0 && std::ranges::any_of(buttons, wanted)) {
        std::erase_if(buttons, [&](const Json& button) { return !wanted(button); });
    }
    if (buttons.empty()) return void(Do("tap " + Point()));
    const Json& button = buttons[Roll(buttons.size())];
    const std::string tap = fmt::format("tap {:.3f} {:.3f}", button["x"].Double(), button["y"].Double());
    // An impatient finger taps twice, whatever the first tap brought up.
    for (size_t taps = 1 + (Roll(4) == 0); taps > 0; --taps) Do(tap);
}

void RandomPlayer::Step() {
    const Json state = State();
    const size_t action = Roll(100);
    if (!state["ad"].IsNull() && action < 40) {
        Do(Roll(3) == 0 ? "ad close" : "ad finish");
    } else if (state["gameState"].Text() == "Playing" && action < 8) {
        // A player who knows the way, so that levels are finished too, and what follows a finish is seen.
        Do(fmt::format("pilot {}", 5 + Roll(40)));
    } else if (action < 45) {
        TapAnyButton(state, false);
    } else if (action < 52) {
        Do("tap " + Point());
    } else if (action < 62) {
        // Mostly away from the player, as rolling forward takes.
        const double x = 0.2 + Roll(61) / 100.0, y = 0.05 + Roll(40) / 100.0;
        Do(fmt::format("swipe {:.2f} {:.2f} {:.2f} {:.2f} {:.2f}", x, y,
                       std::clamp(x + (Roll(41) - 20.0) / 100, 0.0, 1.0),
                       std::min(y + 0.1 + Roll(50) / 100.0, 1.0), 0.05 + Roll(30) / 100.0));
    } else if (action < 68) {
        Do(fmt::format("swipe {} {} {:.2f}", Point(), Point(), Roll(40) / 100.0));
    } else if (action < 74 && !BackQuits()) {
        Do("back");
    } else if (action < 78) {
        Do("background");
        Do(fmt::format("wait {}", Roll(4) == 0 ? Roll(4000) : Roll(30)));
        Do("foreground");
    } else if (action < 81) {
        // Forwards by up to two days, or back by up to one: a player who changes the date.
        const int seconds = static_cast<int>(Roll(3 * 86400)) - 86400;
        Do(fmt::format("clock {}", seconds));
    } else {
        Do(fmt::format("wait {}", Roll(3) == 0 ? Roll(40) / 10.0 : Roll(30) / 60.0));
    }
}

void RandomPlayer::Escape() {
    ++escapes;
    for (int attempt = 0; attempt < kStepsToLeave; ++attempt) {
        const Json state = State();
        if (IsHomeOrPlay(state)) return;
        if (!state["ad"].IsNull()) {
            Do("ad close");
        } else if (attempt % 2 == 0 && !BackQuits()) {
            Do("back");
        } else {
            TapAnyButton(state, true);
        }
        // A menu that fades takes no touches yet.
        Do("wait 0.5");
    }
    const Json state = State();
    if (!IsHomeOrPlay(state)) {
        throw std::runtime_error{fmt::format("step {}: after {} tries no way leads home or to play from {}",
                                             steps, kStepsToLeave, state.Raw().dump())};
    }
}

}  // namespace test
