/*
 * Gives each listed button a label and a click action, both taken from its object's name. ActionOf
 * maps the name to a callback that sends a test event, and WithAnalytics skips the event when
 * there is no controller.
 */
#include "services/dev_tools/sample_analytics.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics/game_analytics_controller.h"

namespace services {
namespace {

using Map = BaseAnalytics::Map;

void WithAnalytics(const std::function<void(GameAnalyticsController&)>& action) {
    if (const Ref<GameAnalyticsController> analytics = GameAnalyticsController::Instance())
        action(*analytics);
}

// Widened so that "hp" is sent with the same integer type as "test_long".
std::int64_t RandomBelow100() {
    return Random().RangeInt(0, 100);
}

}  // namespace

void SampleAnalytics::Start() {
    for (const Ref<Object>& button : buttons) {
        // Written before the lookup, so a button with an unknown name still gets its label but no
        // click action.
        button->GetInChildren<Text>()->text = button->Name();
        if (const Callback action = ActionOf(button->Name()))
            button->Get<Button>()->onClick.Add(this, action);
    }
}

// The match is exact and case-sensitive. The callbacks capture nothing and look the controller up
// at each click, so one created later is still found.
Callback SampleAnalytics::ActionOf(std::string_view name) {
    if (name == "LogEvent") {
        return [] {
            // Here the number is part of the event's name, as in "test_event42"; the events below
            // have fixed names and vary their values.
            WithAnalytics(
                [](auto& analytics) { analytics.LogEvent(fmt::format("test_event{}", RandomBelow100())); });
        };
    }
    if (name == "LogString") {
        return [] {
            WithAnalytics([](auto& analytics) {
                analytics.GetAnalytics().LogEvent("test_string",
                                                  fmt::format("a sample text {}", RandomBelow100()));
            });
        };
    }
    if (name == "LogDouble") {
        return [] {
            WithAnalytics([](auto& analytics) {
                // The cast fixes the value's type as double. The same click also reports level
                // plays 1 and 13.
                analytics.GetAnalytics().LogEvent("test_double",
                                                  static_cast<double>(Random().Range(1000, 2000)));
                analytics.LogLevelPlay(1);
                analytics.LogLevelPlay(13);
            });
        };
    }
    if (name == "LogLong") {
        return [] {
            WithAnalytics([](auto& analytics) {
                analytics.GetAnalytics().LogEvent("test_long", std::int64_t{Random().RangeInt(1000, 2000)});
            });
        };
    }
    if (name == "LogMultiples") {
        return [] {
            WithAnalytics([](auto& analytics) {
                analytics.GetAnalytics().LogEvent(
                    "test_multiples", Map{{"hp", RandomBelow100()},
                                          {"name", fmt::format("Alex{}", RandomBelow100())},
                                          {"damage", static_cast<double>(Random().Range(1000, 3000))}});
            });
        };
    }
    return nullptr;
}

}  // namespace services
