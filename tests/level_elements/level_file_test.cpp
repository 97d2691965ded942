#include "level_elements/level_file/level_file.h"

#include <gmock/gmock.h>

#include "app/components/components.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class LevelFileTest : public EngineTest {
protected:
    LevelFileTest() { app::RegisterGameComponents(); }

    static std::unique_ptr<Object> Build(std::string_view pieces) {
        return level_elements::BuildLevel(
            Json::Parse(fmt::format(R"({{"pieces": [{}]}})", pieces), "hill.level.json"));
    }
};

TEST_F(LevelFileTest, AMistakeNamesTheFileAndTheElement) {
    const struct {
        std::string_view pieces, place, problem;
    } cases[] = {
        {R"({"piece": "start"}, {"piece": "lava"})", "pieces[1]", "lava"},
        {R"({"piece": "start", "things": [{"thing": "ghost"}]})", "pieces[0].things[0]", "ghost"},
        {R"({"piece": "start"}, {"piece": "finish", "after": "bridge"})", "pieces[1]", "bridge"},
        {R"({"piece": "start", "after": "end"}, {"piece": "finish", "name": "end"})", "pieces[0]",
         "after itself"},
        {R"({"piece": "start"}, {"piece": "floor", "length": "long"})", "pieces[1].length", "number"},
        {R"({"piece": "start"}, {"piece": "ferry"})", "pieces[1]", "travel"},
        {R"({"piece": "floor"}, {"piece": "finish"})", "pieces", "no start"},
        {R"({"piece": "start"}, {"piece": "floor"})", "pieces", "no finish"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(
            ErrorOf([&] { Build(mistake.pieces); }),
            AllOf(HasSubstr("hill.level.json"), HasSubstr(mistake.place), HasSubstr(mistake.problem)));
    }
}

TEST_F(LevelFileTest, SlopesMeetTheirFloorsWithoutAGapOrAStep) {
    // A ferry stands still until its level is ready, and a run of a millimetre leaves no gap to speak of.
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {"slope", ""}, {"belt_slope", ""}, {"ferry_slope", R"(, "travel": [0, 0, 0.001])"}};
    for (const auto& [kind, travel] : kinds) {
        SCOPED_TRACE(kind);
        const Ref<Object> level = Instantiate(*Build(fmt::format(
            R"({{"piece": "start", "length": 6}}, {{"piece": "{0}", "length": 10, "rise": 3{1}}},
               {{"piece": "floor", "length": 4}}, {{"piece": "{0}", "length": 6, "rise": -2{1}}}, {{"piece": "finish"}})",
            kind, travel)));
        RunSeconds(0.1);
        constexpr float kStride = 0.05f;
        float height = 0;
        for (float z = 0.1f; z < 28; z += kStride) {
            const std::optional<RaycastHit> ground = Physics::Raycast({{1.8f, 10, z}, -kUp}, 20);
            ASSERT_TRUE(ground) << z;
            ASSERT_NEAR(ground->point.y, height, 0.4f * kStride) << z;
            height = ground->point.y;
        }
        EXPECT_NEAR(height, 1, 0.001f);
        level->DestroyNow();
        RunFrames();
    }
}

}  // namespace
}  // namespace test
