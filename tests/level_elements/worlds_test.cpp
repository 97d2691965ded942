/*
 * Holds the division of levels into worlds against the level files themselves. One test compares
 * the number ranges of the worlds with the files found in each folder, the other instantiates a
 * few levels and looks at the materials their renderers wear. Both rely on a world's materials
 * being pairs: the usual path first, the world's own replacement second.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/components/components.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "level_elements/level_file/level_world.h"
#include "support/engine_test.h"

namespace test {
namespace {

using level_elements::LevelWorld;

// The materials whose colour tells a rule: no world wears its own in their place.
const std::set<std::string> kRuleMaterials = {
    "materials/moving",         "materials/moving_side", "materials/moving_plain", "materials/vanishing",
    "materials/vanishing_side", "materials/ice",         "materials/ice_side",     "materials/danger",
    "materials/danger_plain",   "materials/danger_ball", "materials/trampoline",   "materials/checkpoint",
    "materials/checkpoint_lit", "materials/gold",        "materials/belt",         "materials/finish"};

class WorldsTest : public EngineTest {
protected:
    WorldsTest() { app::RegisterGameComponents(); }

    // The numbers of a folder's shipped levels.
    static std::vector<int> LevelsOf(const std::string& folder) {
        std::vector<int> numbers;
        for (const std::string& file : AssetFiles::List("levels/" + folder)) {
            // Other files are passed over before std::stoi, which reads the leading digits and
            // throws if there are none: "07.level.json" gives 7.
            if (file.ends_with(".level.json"))
                numbers.push_back(std::stoi(std::filesystem::path{file}.filename().string()));
        }
        return numbers;
    }

    // How many renderers of the level wear each material.
    static std::map<std::string, int> Worn(const std::string& level) {
        std::map<std::string, int> worn;
        const Ref<Object> placed = Template{level}.Instantiate();
        // Inactive objects count too, so a part that starts hidden can't keep a usual material
        // unnoticed.
        for (const Ref<Renderer>& renderer : placed->GetAllInChildren<Renderer>(Search::IncludeInactive)) {
            // Each material slot adds one, so a renderer with the same material in two slots
            // counts twice.
            for (const Asset<Material>& material : renderer->Materials())
                ++worn[Assets::PathOf(material.get())];
        }
        return worn;
    }
};

TEST_F(WorldsTest, EveryLevelOfTheMainGameBelongsToOneWorldOfTenAtMost) {
    const std::vector<LevelWorld> worlds = LevelWorld::All();
    for (const std::string folder : {"casual", "story", "seasonal"}) {
        for (const int number : LevelsOf(folder)) {
            // Exactly one catches both mistakes in the ranges: a gap gives 0 and an overlap gives
            // 2.
            EXPECT_EQ(
                std::ranges::count_if(worlds, [&](const LevelWorld& w) { return w.Holds(folder, number); }),
                1)
                << folder << " " << number;
        }
    }
    int casualWorlds = 0;
    std::set<std::pair<std::string, std::string>> looks;
    for (const LevelWorld& world : worlds) {
        SCOPED_TRACE(world.name);
        // Both ends belong to the range, hence the 1: levels 11 to 20 make ten.
        EXPECT_LE(world.last - world.first + 1, 10);
        if (world.folder == "casual") ++casualWorlds;
        // The floor and the rails tell one world from another at a glance.
        const auto own = [&](const std::string& usual) {
            const auto found =
                std::ranges::find(world.materials, usual, &std::pair<std::string, std::string>::first);
            return found == world.materials.end() ? usual : found->second;
        };
        // emplace reports false for a pair already seen. Two worlds may therefore share a floor or
        // a rail, but not both, and just one world can keep the usual pair.
        EXPECT_TRUE(looks.emplace(own("materials/floor_margin"), own("materials/rail")).second);
        for (const auto& [usual, _] : world.materials) EXPECT_FALSE(kRuleMaterials.contains(usual)) << usual;
    }
    EXPECT_GE(casualWorlds, 4);
}

TEST_F(WorldsTest, ALevelWearsItsWorldsMaterialsAndKeepsTheRules) {
    const struct {
        std::string level, world;
    } cases[] = {
        {"levels/casual/01", "timber"}, {"levels/casual/12", "garden"},   {"levels/casual/40", "crystal"},
        {"levels/story/05", "sand"},    {"levels/seasonal/01", "winter"},
    };
    for (const auto& [level, name] : cases) {
        SCOPED_TRACE(level);
        // LevelWorld::Of is given the full file name here, while Template in Worn takes the path
        // without its ending.
        const LevelWorld world = LevelWorld::Of(level + ".level.json");
        // The checks below read this world's materials, so they would mean nothing for the wrong
        // world.
        ASSERT_EQ(world.name, name);
        const std::map<std::string, int> worn = Worn(level);
        for (const auto& [usual, own] : world.materials) {
            EXPECT_FALSE(worn.contains(usual)) << usual;
            // A level needn't contain everything its world replaces, so only the floor and the
            // rail are required to appear in their new look.
            if (usual == "materials/floor" || usual == "materials/rail") {
                EXPECT_TRUE(worn.contains(own)) << own;
            }
        }
        // With no replacements the loop above has checked nothing, so the usual floor is asked for
        // instead.
        if (world.materials.empty()) {
            EXPECT_TRUE(worn.contains("materials/floor"));
        }
        // One of the rule materials, which has to survive whatever the world replaces.
        EXPECT_TRUE(worn.contains("materials/checkpoint"));
    }
    EXPECT_EQ(LevelWorld::Of("levels/arena/Level.07/Level.07.level.json").name, "");
}

}  // namespace
}  // namespace test
