/*
 * Drives a one-button scene through the driver's text commands and checks what they change, report
 * and refuse. The fixture writes the scene as an asset, and each test fills in its options before
 * Boot, which starts the game with them. After that, Do sends a command, Read fetches a field by
 * class and name, and Refusal returns the reason for a command that must fail. The scene's count
 * lives in the preferences, so it links the taps, the label and the next run.
 */
#include <fstream>

#include "engine/core/calendar.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_support/game_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tally : Component {
    static void Describe(Fields<Tally>& fields) {
        fields.Add("button", &Tally::button);
        fields.Add("label", &Tally::label);
        fields.Add("cover", &Tally::cover);
        fields.Handler("Count", &Tally::Count);
    }
    void Start() override { Show(); }
    void Count() {
        // The preferences hold the count, not the component, so a start with taps=4 shows 4 and
        // the first tap makes it 5.
        Preferences::SetInt("taps", Preferences::GetInt("taps") + 1);
        Show();
    }
    void Show() { label->text = fmt::format("关卡 {}", Preferences::GetInt("taps")); }

    Ref<Button> button;
    Ref<Text> label;
    Ref<Object> cover;
};

class DriverTest : public GameTest {
protected:
    DriverTest() {
        // The scene below uses Tally as a key and names Tally.Count as a click handler, so the
        // class is registered before any Boot.
        ComponentClasses::Register<Tally>();
        WriteAsset("scenes/tally.json", R"({"children": [{"name": "Screen", "Canvas": {},
            "Tally": {"button": "More", "label": "Label", "cover": "Cover"}, "children": [
            {"name": "More", "LayoutRect": {"size": [300, 100]}, "Image": {}, "Button": {"onClick": "Tally.Count"},
             "children": [{"name": "Label", "Text": {}}]},
            {"name": "Cover", "active": false, "Image": {}}]}]})");
    }
};

TEST_F(DriverTest, TapsGoThroughTheInterfaceAndOnlyWhereAFingerWouldReach) {
    // The second entry has two equals signs. Only the first separates key from value, which leaves
    // "a=b".
    options.preferences = {"taps=4", "name=a=b"};
    Boot("tally");
    Do("tap Tally.button");
    // This tap lands beside the button and must not count: 4 plus the two taps on More makes 6.
    Do("tap 0.05 0.05");
    TapButton("More");
    EXPECT_THAT(Texts(), ElementsAre("关卡 6"));
    EXPECT_EQ(Read("Tally.label").Text(), "关卡 6");
    EXPECT_EQ(Do("pref name")["value"].Text(), "a=b");
    EXPECT_TRUE(Do("pref absent")["value"].IsNull());
    EXPECT_THAT(Refusal("tap Tally.cover"), HasSubstr("hidden"));

    // Once active, the cover takes the touches meant for More. The refusal must name its path, and
    // the state must no longer list the button.
    FindComponent<Tally>()->cover->SetActive(true);
    EXPECT_TRUE(Read("Tally.cover").Bool());
    EXPECT_THAT(Refusal("tap Tally.button"), HasSubstr("Screen/Cover"));
    EXPECT_TRUE(State()["buttons"].Items().empty());
}

TEST_F(DriverTest, ABadCommandIsRefusedWithItsReason) {
    Boot("tally");
    const std::pair<const char*, const char*> cases[] = {
        {"fly", "unknown command"},         {"wait", "usage: wait SECONDS"},
        {"wait -1", "not a number from 0"}, {"tap 2 0", "not a number from"},
        {"read Tally.x", "no field x"},     {"read Nobody.x", "no class Nobody"},
        {"pilot 5 fast", "usage: pilot"},
    };
    for (const auto& [command, reason] : cases) EXPECT_THAT(Refusal(command), HasSubstr(reason));
}

TEST_F(DriverTest, ABrokenLevelFileStopsTheStartWithItsReason) {
    const std::filesystem::path level = DataFolder().parent_path() / "broken.level.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Boot reads it. "flor" is the second piece, hence pieces[1] in the message.
    std::ofstream{level} << R"({"pieces": [{"piece": "start"}, {"piece": "flor"}, {"piece": "finish"}]})";
    options.levelFile = level;
    EXPECT_THAT(ErrorOf([&] { Boot(); }),
                testing::AllOf(HasSubstr("broken.level.json"), HasSubstr("pieces[1]")));
}

TEST_F(DriverTest, ProgressAndTheCalendarCarryOverToTheNextRun) {
    // Objects in memory end with that process, so the second Boot sees only what the first run
    // stored.
    InAnotherProcess([&] {
        Boot("tally");
        Do("tap Tally.button");
        Do("clock 86400");
    });
    Boot("tally");
    Do("wait 0.1");
    EXPECT_THAT(Texts(), ElementsAre("关卡 1"));
    EXPECT_THAT(FormatDate(Calendar::UtcNow()), testing::StartsWith("2026-01-16"));
}

}  // namespace
}  // namespace test
