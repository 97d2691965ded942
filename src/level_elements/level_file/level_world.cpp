/*
 * Reads the table of worlds and swaps a level's materials for those of its world. `Of` takes a
 * folder and a number out of a level's path and asks `Holds` of the worlds that `All` gives; the
 * first match wins. `Dress` works from the pairs of paths that `All` checked and stored. A level
 * of no world gets a default LevelWorld, whose empty list of materials leaves `Dress` nothing to
 * do.
 */
#include "level_elements/level_file/level_world.h"

#include <charconv>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/scene/template.h"

namespace level_elements {
namespace {

constexpr std::string_view kTable = "worlds.json";
constexpr std::string_view kLevelExtension = ".level.json";

}  // namespace

// Reads the table anew at each call and checks all of it, so a mistake in one world's line also
// stops `Of` for the levels of the others.
std::vector<LevelWorld> LevelWorld::All() {
    const Json table = AssetFiles::ReadJson(kTable);
    table.AllowOnly({"worlds"});
    std::vector<LevelWorld> worlds;
    for (const Json& line : table["worlds"].Items()) {
        line.AllowOnly({"name", "levels", "materials", "scenery"});
        LevelWorld& world = worlds.emplace_back();
        world.name = line["name"].Text();
        const std::vector<Json> levels = line["levels"].Items();
        if (levels.size() != 3) line["levels"].Fail("expected a folder, and the first and last level of it");
        world.folder = levels[0].Text();
        world.first = levels[1].Int();
        world.last = levels[2].Int();
        if (world.last < world.first) line["levels"].Fail("the last level comes before the first");
        if (const std::optional<Json> scenery = line.Find("scenery")) {
            if (!Template{scenery->Text()}.Exists()) scenery->Fail("there is no such template");
            world.scenery = scenery->Text();
        }
        const std::optional<Json> materials = line.Find("materials");
        for (const Json& usual : materials ? materials->Items() : std::vector<Json>{}) {
            // In a world "desert", the usual "floor" pairs "materials/floor" with
            // "materials/worlds/desert/floor". The extension is added for the check alone, since
            // `Dress` compares and loads paths without it.
            std::string own = fmt::format("materials/worlds/{}/{}", world.name, usual.Text());
            if (!AssetFiles::Find(own + ".json")) usual.Fail(fmt::format("there is no material {}", own));
            world.materials.emplace_back("materials/" + usual.Text(), std::move(own));
        }
    }
    return worlds;
}

LevelWorld LevelWorld::Of(std::string_view levelFile) {
    const std::filesystem::path path{levelFile};
    const std::string file = path.filename().string();
    if (!file.ends_with(kLevelExtension)) return {};
    const std::string_view stem = std::string_view{file}.substr(0, file.size() - kLevelExtension.size());
    int number = 0;
    // The whole stem must be a number: "levels/casual/09.level.json" gives 9 in "casual", while
    // "09b" stops at the b and belongs to no world.
    if (std::from_chars(stem.data(), stem.data() + stem.size(), number).ptr != stem.data() + stem.size())
        return {};
    const std::string folder = path.parent_path().filename().string();
    for (LevelWorld& world : All()) {
        if (world.Holds(folder, number)) return std::move(world);
    }
    return {};
}

bool LevelWorld::Holds(std::string_view inFolder, int number) const {
    return folder == inFolder && first <= number && number <= last;
}

void LevelWorld::Dress(Object& level) const {
    if (materials.empty()) return;
    for (const Ref<Renderer>& renderer : level.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        std::vector<Asset<Material>> worn = renderer->Materials();
        bool changed = false;
        for (Asset<Material>& material : worn) {
            const std::string path = Assets::PathOf(material.get());
            const auto own = std::ranges::find(materials, path, &std::pair<std::string, std::string>::first);
            if (own == materials.end()) continue;
            material = Assets::Load<Material>(own->second);
            changed = true;
        }
        if (changed) renderer->SetMaterials(std::move(worn));
    }
}

}  // namespace level_elements
