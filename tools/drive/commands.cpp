/*
 * Turns a line of text into an action on the Driver and a reply in JSON. Execute trims the line
 * and passes it to Run, which looks up the first word in kCommands, checks how many words follow
 * and calls the entry's function with a Call that ties driver, arguments and reply together.
 * Commands that have results add them to the reply, which starts out as a success. Mistakes and
 * failures are thrown as exceptions, and Execute turns them into a failure reply, so a bad line
 * doesn't end the run.
 */
#include "drive/commands.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/pilot/pilot.h"
#include "drive/reports.h"
#include "engine/core/application.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_queries.h"
#include "platform/local/ads/house_ads.h"

namespace drive {
namespace {

constexpr double kLongestWait = 1e6;       // seconds
constexpr double kLongestAd = 60;          // seconds
constexpr double kLongestClockMove = 1e9;  // seconds

// The words of a command after its name.
class Arguments {
public:
    // The words are split at blanks, while the text loses only its outer blanks: a name of two
    // words is still whole in Text().
    explicit Arguments(std::string_view text) : text(Trim(text)) {
        std::istringstream stream{this->text};
        for (std::string word; stream >> word;) words.push_back(word);
    }

    size_t Count() const { return words.size(); }
    const std::string& Word(size_t index) const { return words.at(index); }
    // All of them as one, for names that may hold blanks.
    const std::string& Text() const { return text; }

    // Both bounds are allowed. NaN fails the comparisons and is refused like a word that is no
    // number. An index past the last word throws from at(), which the counts in the command table
    // prevent.
    double Number(size_t index, double low, double high) const {
        const std::optional<double> number = ParseNumber<double>(words.at(index));
        if (number && *number >= low && *number <= high) return *number;
        throw std::invalid_argument{
            fmt::format("\"{}\" is not a number from {} to {}", words[index], low, high)};
    }
    double Seconds(size_t index) const { return Number(index, 0, kLongestWait); }
    // Uses two words, so a second position starts at index + 2.
    Vec2 Position(size_t index) const { return {Number(index, 0, 1), Number(index + 1, 0, 1)}; }

private:
    std::string text;
    std::vector<std::string> words;
};

// Where a finger would press the widget in a field.
Vec2 TapPosition(const std::string& fieldName) {
    const FieldValue field = FindField(fieldName);
    const auto* reference = std::get_if<Ref<Entity>>(&field.value);
    if (!reference || !*reference) throw std::invalid_argument{fieldName + " holds no widget"};
    // The field may refer to a component or to an object itself. For a component, the widget is
    // the object that carries it.
    const Ref<Component> component = reference->As<Component>();
    Object& widget = component ? component->object : *reference->As<Object>();
    if (!IsVisible(widget)) throw std::runtime_error{fieldName + " is hidden"};
    if (!EventSystem::IsOn()) throw std::runtime_error{"the interface takes no touches now"};

    const Vec2 center = ScreenRect(widget).Center();
    const Ref<Object> receiver = TouchReceiverAt(center);
    // The receiver may be the widget, an object above it in the tree or one below it, as when a
    // button takes the touch that lands on its label. Otherwise the touch would go elsewhere, and
    // the error says where.
    if (!receiver || !(receiver->IsUnder(widget) || widget.IsUnder(*receiver))) {
        const Ref<Object> touched = TouchedObjectAt(center);
        throw std::runtime_error{
            fmt::format("the touch would go to {}", touched ? touched->Path() : "nothing")};
    }
    // Turns pixels back into the fractions that Driver::Tap takes.
    return center / Screen::Size();
}

// A command's reply starts as {"ok": true}.
struct Call {
    Driver& driver;
    const Arguments& arguments;
    Reply& reply;
};

void Shot(const Call& call) {
    if (!Graphics::Capture().Write(call.arguments.Text()))
        throw std::runtime_error{"the picture can't be written"};
}

void CloseAd(const Call& call) {
    const std::string& how = call.arguments.Text();
    if (how != "finish" && how != "close") throw std::invalid_argument{"usage: ad finish, or ad close"};
    const Ref<platform::HouseCard> card = platform::HouseCard::OnScreen();
    if (!card) throw std::runtime_error{"no ad is on the screen"};
    // Only finish waits, for up to a minute of game time; close goes straight to the button.
    if (how == "finish") call.driver.WaitUntil([&] { return card->IsWatched(); }, kLongestAd);
    call.driver.Tap(ScreenRect(card->buttonClose->object).Center() / Screen::Size());
    // Tap has run two frames by now, and a card that closed in them leaves this reference empty.
    if (card) throw std::runtime_error{"the ad didn't close"};
    call.driver.RunFrame();  // in which the game goes on, and pays
}

// `pilot [SECONDS] [human]`: the mode may come alone.
void Pilot(const Call& call) {
    const Arguments& arguments = call.arguments;
    PilotOrders orders{.seed = call.driver.Seed()};
    // Walks over the words: with "30 human" the first is the limit and the second the mode, while
    // "human" alone leaves the limit at its default. A word left over at the end is refused.
    size_t next = 0;
    if (next < arguments.Count() && arguments.Word(next) != "human")
        orders.limitSeconds = arguments.Seconds(next++);
    if (next < arguments.Count()) {
        if (arguments.Word(next++) != "human") throw std::invalid_argument{"usage: pilot [SECONDS] [human]"};
        orders.hands = Hands::Human();
    }
    if (next < arguments.Count()) throw std::invalid_argument{"usage: pilot [SECONDS] [human]"};
    const PilotReport report = RunPilot(call.driver, orders);
    call.reply["finished"] = report.finished;
    // Keeps two decimals: 12.3456 becomes 1235 / 100 = 12.35.
    call.reply["seconds"] = std::round(report.seconds * 100) / 100;
    call.reply["deaths"] = report.falls.size();
}

// An entry of the command table. Its function is a plain one or a lambda without captures, as only
// those fit a bare function pointer. The usage is the part after the name, so a wrong wait is
// answered with "usage: wait SECONDS".
struct Command {
    std::string_view name;
    size_t fewestArguments;
    size_t mostArguments;
    std::string_view usage;
    void (*run)(const Call&);
};

// For commands that read Text(), where a name with blanks counts as several words.
constexpr size_t kAny = SIZE_MAX;

constexpr Command kCommands[] = {
    {"wait", 1, 1, "SECONDS", [](const Call& call) { call.driver.Wait(call.arguments.Seconds(0)); }},
    {"tap", 1, 2, "X Y, or tap Class.field",
     [](const Call& call) {
         const Arguments& arguments = call.arguments;
         // Two words are a point on the screen, one is the name of a field.
         call.driver.Tap(arguments.Count() == 2 ? arguments.Position(0) : TapPosition(arguments.Text()));
     }},
    {"swipe", 5, 5, "X0 Y0 X1 Y1 SECONDS",
     [](const Call& call) {
         // Words 0 and 1 are the start, 2 and 3 the end, and 4 is the duration.
         call.driver.Swipe(call.arguments.Position(0), call.arguments.Position(2), call.arguments.Seconds(4));
     }},
    {"back", 0, 0, "", [](const Call& call) { call.driver.PressBack(); }},
    {"background", 0, 0, "", [](const Call& call) { call.driver.SetInBackground(true); }},
    {"foreground", 0, 0, "", [](const Call& call) { call.driver.SetInBackground(false); }},
    {"clock", 1, 1, "SECONDS",
     [](const Call& call) {
         call.driver.MoveCalendar(call.arguments.Number(0, -kLongestClockMove, kLongestClockMove));
     }},
    {"ad", 1, 1, "finish, or ad close", CloseAd},
    {"pilot", 0, 2, "[SECONDS] [human]", Pilot},
    {"state", 0, 0, "", [](const Call& call) { call.reply.update(ReportState()); }},
    {"read", 1, 1, "Class.field",
     [](const Call& call) { call.reply["value"] = ReportField(call.arguments.Text()); }},
    {"pref", 1, kAny, "KEY",
     [](const Call& call) { call.reply["value"] = ReportPreference(call.arguments.Text()); }},
    {"events", 0, 0, "", [](const Call& call) { call.reply["events"] = TakeEvents(); }},
    {"shot", 1, kAny, "FILE", Shot},
};

void Run(Driver& driver, std::string_view line, Reply& reply) {
    // Without a blank the search gives npos, and the whole line becomes the name.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::invalid_argument{fmt::format("unknown command \"{}\"", name)};
    const Arguments arguments{line.substr(name.size())};
    if (arguments.Count() < command->fewestArguments || arguments.Count() > command->mostArguments) {
        throw std::invalid_argument{fmt::format("usage: {} {}", name, command->usage)};
    }
    command->run({driver, arguments, reply});
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
    Reply reply{{"ok", true}};
    try {
        Run(driver, Trim(line), reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so results written before the error are dropped.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The indent of -1 keeps the reply on one line. Invalid UTF-8, say from an echoed command, is
    // replaced because dump would otherwise throw, and this call is outside the try.
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

}  // namespace drive
