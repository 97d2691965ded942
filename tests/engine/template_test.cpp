/*
 * Writes small JSON templates and scenes as assets, instantiates them and checks the objects that
 * come out. Lamp has a field of each kind that the tests need: a number, an enum, references to
 * objects and components, and a bound handler. The fixture registers it and writes the lamp
 * template that the clone and include tests build on.
 */
#include "engine/scene/template.h"

#include "engine/scene/binding.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The values are negative or have gaps, so a name has to be matched to its own value and not to
// its position in the list.
enum class Mood { Unknown = -1, Calm = 1, Wild = 27 };

struct Lamp : Component {
    // These names are the keys that a template may use. partnerPowerOnWaking is left out, since
    // Awake sets it.
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("power", &Lamp::power);
        fields.Add("mood", &Lamp::mood);
        fields.Add("targets", &Lamp::targets);
        fields.Add("partner", &Lamp::partner);
        fields.Add("onPress", &Lamp::onPress);
        fields.Handler("Brighten", &Lamp::Brighten);
    }
    // Keeps what the partner's power was at this moment: 7 shows that the partner had its fields
    // before this Awake ran, and -1 means that there was no partner.
    void Awake() override { partnerPowerOnWaking = partner ? partner->power : -1; }
    void Brighten() { ++power; }

    int power = 0;
    Mood mood = Mood::Unknown;
    std::vector<Ref<Object>> targets;
    Ref<Lamp> partner;
    Binding onPress;
    int partnerPowerOnWaking = 0;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        ComponentClasses::Register<Lamp>();
        // "Bulb" is found by name two levels down, "." is the lamp's own object, and "../.."
        // climbs from Bulb past Shade back to the lamp.
        WriteAsset("lamp.json", R"({
            "Lamp": {"power": 1, "mood": "Wild", "targets": ["Bulb", "."], "partner": "Bulb"},
            "children": [{"name": "Shade", "children": [
                {"name": "Bulb", "Lamp": {"power": 7, "onPress": "../..:Lamp.Brighten"}}]}]})");
    }
};

TEST_F(TemplateTest, ACloneRefersIntoItselfAndWakesWithAllFieldsSet) {
    const Ref<Object> clone = Template{"lamp"}.Instantiate();
    const Ref<Lamp> lamp = clone->Get<Lamp>();

    EXPECT_EQ(clone->Name(), "lamp(Clone)");
    EXPECT_EQ(lamp->mood, Mood::Wild);
    EXPECT_EQ(lamp->targets, (std::vector{clone->FindChild("Shade/Bulb"), clone}));
    EXPECT_EQ(lamp->partnerPowerOnWaking, 7);
    // The bulb's handler must reach this clone's lamp, raising it from 1 to 2, while the
    // template's own lamp stays at 1.
    lamp->partner->onPress();
    EXPECT_EQ(lamp->power, 2);
    EXPECT_EQ(Template{"lamp"}.Root().Get<Lamp>()->power, 1);
}

TEST_F(TemplateTest, AnIncludeCanBeOverriddenWithoutTouchingTheOriginal) {
    // A changes the lamp's own power and that of the nested bulb, B uses null to remove a
    // component and a child, and C shows that neither leaked into the shared template.
    const Ref<Object> room = Place(R"({"children": [
        {"template": "lamp", "name": "A", "Lamp": {"power": 3}, "overrides": {"Bulb": {"Lamp": {"power": 9}}}},
        {"template": "lamp", "name": "B", "Lamp": null, "overrides": {"Shade": null}},
        {"template": "lamp", "name": "C"}]})");

    EXPECT_EQ(room->FindChild("A")->Get<Lamp>()->power, 3);
    EXPECT_EQ(room->FindChild("A")->Get<Lamp>()->partner->power, 9);
    EXPECT_FALSE(room->FindChild("B")->Get<Lamp>());
    EXPECT_EQ(room->FindChild("B")->ChildCount(), 0);
    EXPECT_EQ(room->FindChild("C")->Get<Lamp>()->partner->power, 7);
}

TEST_F(TemplateTest, ABrokenFileNamesItselfAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "X", "Lump": {}}]})", "children[0 \"X\"].Lump: unknown component class"},
        {R"({"Lamp": {"powr": 1}})", "Lamp.powr: unknown field"},
        {R"({"Lamp": {"power": "high"}})", "Lamp.power: expected a whole number"},
        {R"({"Lamp": {"mood": "Sad"}})", "Lamp.mood: expected one of Unknown, Calm, Wild"},
        {R"({"Lamp": {"partner": "Nobody"}})", "Lamp.partner: there is no object \"Nobody\""},
        {R"({"Lamp": {"partner": "X"}, "children": [{"name": "X"}]})", "\"X\" has no Lamp"},
        {R"({"Lamp": {"partner": "X"}, "children": [{"name": "X"}, {"name": "X"}]})", "several objects"},
        {R"({"Lamp": {"onPress": "Lamp.Dim"}})", "Lamp declares no handler Dim"},
        {R"({"template": "nowhere"})", "template: there is no template nowhere"},
        {R"({"template": "broken"})", "includes itself"},
        {R"({"position": [1, 2]})", "position: expected a list of 3 numbers"},
        {"{\n\"name\": }", "line 2"},
    };
    // Every case rewrites the same file, so a template has to be read afresh each time. The name
    // also matters to the case that includes "broken", which thereby includes itself.
    for (const auto& [text, message] : cases) {
        WriteAsset("broken.json", text);
        EXPECT_THAT(ErrorOf([] { Template{"broken"}.Root(); }),
                    AllOf(HasSubstr("broken.json: "), HasSubstr(message)));
    }
}

TEST_F(TemplateTest, ASceneReplacesAllButKeptObjectsAndABrokenOneChangesNothing) {
    WriteAsset("scenes/hall.json", R"({"children": [{"name": "Hall"}]})");
    const Ref<Object> passing = Object::Create("Passing");
    const Ref<Object> kept = Object::Create("Kept");
    kept->KeepAcrossScenes();

    const auto failed = Scenes::LoadAsync("nowhere");
    RunFrames();
    // A Ref is false once its object is destroyed, so this also shows that the failed load left
    // the old scene standing.
    EXPECT_TRUE(failed->isDone && failed->error && passing);

    Scenes::LoadAsync("hall");
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "hall");
    EXPECT_TRUE(kept && FindObject("Hall") && !passing);
    // Kept and Hall make two: the outermost braces of a scene file don't add an object of their
    // own.
    EXPECT_EQ(World::Current().ObjectCount(), 2);
}

}  // namespace
}  // namespace test
