/*
 * Gathers what the game shows at the moment of the call into ordered JSON replies. The overloads
 * of Show do the conversion: containers convert their items recursively, and variants are visited
 * so that the type they hold picks the overload. The report functions look things up afresh on
 * each call and hand numbers and fields to Show, so a value reads the same in whichever reply it
 * appears. Something absent, such as the ball or an ad, becomes null, while a field that can't be
 * found throws.
 */
#include "drive/reports.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_queries.h"
#include "framework/menus/base_screens.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"
#include "platform/journal.h"
#include "platform/local/ads/house_ads.h"
#include "platform/services.h"
#include "ui/dialogs/generic_dialog.h"

namespace drive {
namespace {

using namespace engine;

// A float is shown as it would be written: 0.1, not 0.10000000149.
Reply Show(double number) {
    // A number that survives the trip through float is taken to have been one, and its shortest
    // decimal is parsed again: 0.1f arrives as 0.10000000149, formats as "0.1" and leaves as the
    // double 0.1. The double 0.1 differs from its float and passes unchanged, as does NaN, which
    // equals nothing.
    const auto narrow = static_cast<float>(number);
    return narrow == number ? ParseNumber<double>(fmt::format("{}", narrow)).value_or(number) : number;
}

Reply Show(float number) {
    // Widening picks the double overload; passing the float on as it is would call this function
    // again without end.
    return Show(double{number});
}

Reply Show(std::monostate) {
    return nullptr;
}

Reply Show(const auto& plain) {
    return plain;
}

Reply Show(const Ref<Entity>& entity) {
    // Text is tested first, so that a label gives its words and not its visibility.
    if (const Ref<Text> label = entity.As<Text>()) return label->text;
    if (const Ref<Component> component = entity.As<Component>()) return IsVisible(*component);
    if (const Ref<Object> object = entity.As<Object>()) return IsVisible(*object);
    return nullptr;
}

// Lists need this before its definition: without it, their items would go to the catch-all
// template above.
Reply Show(const FieldValue& field);

Reply Show(const FieldValue::List& items) {
    Reply list = Reply::array();
    for (const FieldValue& item : items) list.push_back(Show(item));
    return list;
}

Reply Show(const FieldValue::Record& readings) {
    Reply record = Reply::object();
    for (const auto& [name, value] : readings) record[std::string{name}] = Show(value);
    return record;
}

Reply Show(const FieldValue& field) {
    return std::visit([](const auto& value) { return Show(value); }, field.value);
}

bool IsScreen(const Ref<Component>& component) {
    return component.As<framework::BaseDialog>() || component.As<framework::BaseMenu>() ||
           component.As<ui::GenericDialog>();
}

Reply ReportScreens() {
    Reply screens = Reply::array();
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (IsScreen(component) && IsVisible(*component)) screens.push_back(component->Class().name);
    }
    return screens;
}

Reply ReportBall() {
    const Ref<gameplay::BallBehaviour> ball = gameplay::BallBehaviour::GetInstance();
    if (!ball) return nullptr;
    return {{"position", Show(InspectValue(ball->rigidbody->Position()))},
            {"velocity", Show(InspectValue(ball->rigidbody->Velocity()))}};
}

Reply ReportAd() {
    const Ref<platform::HouseCard> card = platform::HouseCard::OnScreen();
    if (!card) return nullptr;
    // Any format other than the two tested is reported as rewarded.
    if (card->Format() == platform::AdFormat::Interstitial) return "interstitial";
    return card->Format() == platform::AdFormat::AppOpen ? "app_open" : "rewarded";
}

Reply ReportButtons() {
    Reply buttons = Reply::array();
    for (const auto& [control, pixels, text] : ReachableControls()) {
        // Positions are shares of the screen, to the thousandth: 333 pixels of a width of 1080
        // give 0.308. Show then keeps the float's stray digits out of the reply.
        const Vec2 position = glm::round(pixels / Screen::Size() * 1000.f) / 1000.f;
        buttons.push_back({{"name", control->object.Name()},
                           {"text", text},
                           {"x", Show(position.x)},
                           {"y", Show(position.y)}});
    }
    return buttons;
}

}  // namespace

FieldValue FindField(const std::string& name) {
    const std::vector<std::string> parts = Split(name, ".");
    if (parts.size() != 2) throw std::invalid_argument{"expected Class.field"};
    const ComponentClass* componentClass = ComponentClasses::Find(parts[0]);
    if (!componentClass) throw std::invalid_argument{"there is no class " + parts[0]};

    for (const Ref<Component>& component : FindComponents<Component>()) {
        // Only the exact class counts; a component of a derived class is passed over.
        if (&component->Class() != componentClass) continue;
        for (FieldReading& field : component->DeclaredFields().Inspect()) {
            if (field.name == parts[1]) return std::move(field.value);
        }
        // The first component of the class settles it, so a misspelt field is noticed only while
        // such a component is active.
        throw std::invalid_argument{fmt::format("{} lists no field {}", parts[0], parts[1])};
    }
    throw std::runtime_error{"there is no active " + parts[0]};
}

Reply ReportState() {
    // The JSON library makes an object of this list only while each entry is a pair that starts
    // with a string; otherwise it would become an array.
    return {
        {"scene", Scenes::ActiveName()},
        {"gameState", EnumName(gameplay::Game::gameState)},
        {"timeScale", Show(Time::Scale())},
        {"ball", ReportBall()},
        {"screens", ReportScreens()},
        {"texts", VisibleTexts()},
        {"buttons", ReportButtons()},
        {"ad", ReportAd()},
        {"objects", World::Current().ObjectCount()},
        {"errors", Faults::Count()},
    };
}

Reply ReportField(const std::string& name) {
    return Show(FindField(name));
}

Reply ReportPreference(const std::string& key) {
    const std::optional<Preferences::Value> stored = Preferences::Find(key);
    // A missing key gives null, which keeps it apart from a stored 0 or false.
    return stored ? std::visit([](const auto& value) { return Show(value); }, *stored) : Reply{};
}

Reply TakeEvents() {
    Reply events = Reply::array();
    for (const platform::JournalEntry& entry : platform::Services::EventJournal().TakeFeed()) {
        if (entry.service != "analytics" && entry.service != "attribution") continue;
        // The parameters are parsed so that they nest as JSON instead of appearing as one quoted
        // string; malformed text throws here.
        events.push_back({{"name", entry.name}, {"params", Reply::parse(entry.ParametersJson())}});
    }
    return events;
}

}  // namespace drive
