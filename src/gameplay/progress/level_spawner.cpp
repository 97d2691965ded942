/*
 * Picks the level that is due and places it in the scene. PostAwake fills the lists that the scene
 * left empty, SpawnLevel chooses between the override, the seasonal level and the saved progress,
 * and LevelAt turns an index into a template. Two separate modes matter: GameStatic::CurrentMode
 * decides which kind of level is placed, while GameModeManager's decides which list an index
 * refers to.
 */
#include "gameplay/progress/level_spawner.h"

#include "gameplay/config/game_static.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/progress/game_save_manager.h"

namespace gameplay {

void LevelSpawner::Describe(Fields<LevelSpawner>& fields) {
    fields.Add("isDisable", &LevelSpawner::isDisable);
    fields.Add("casualLevels", &LevelSpawner::casualLevels);
    fields.Add("storyLevels", &LevelSpawner::storyLevels);
    fields.Add("XmasLevelTemplate", &LevelSpawner::XmasLevelTemplate);
    fields.Add("folder", &LevelSpawner::folder);
}

void LevelSpawner::PostAwake() {
    if (folder.empty()) return;
    if (casualLevels.empty()) casualLevels = GetLevelsFromResource(folder + "/casual");
    if (storyLevels.empty()) storyLevels = GetLevelsFromResource(folder + "/story");
    // Sorted by name, so the seasonal level taken is the first in that order.
    const std::vector<Template> seasonal = GetLevelsFromResource(folder + "/seasonal");
    if (!XmasLevelTemplate && !seasonal.empty()) XmasLevelTemplate = seasonal.front();
}

const std::vector<Template>& LevelSpawner::LevelTemplates() const {
    return GameModeManager::Instance().CurrentMode == ModeTypes::Story01 ? storyLevels : casualLevels;
}

// An override wins over the mode, but isDisable wins over both. A mode other than Xmas and Normal
// places nothing when no override is set.
void LevelSpawner::SpawnLevel() {
    if (isDisable) return;
    if (levelOverride) {
        CreateLevel(levelOverride);
    } else if (GameStatic::CurrentMode == CustomMode::Xmas) {
        if (!XmasLevelTemplate) throw AssetError{"The level catalogue has no seasonal level"};
        CreateLevel(XmasLevelTemplate);
    } else if (GameStatic::CurrentMode == CustomMode::Normal) {
        CreateLevel(LevelAt(GameSaveManager::Instance().GetLevelId()));
    }
}

Template LevelSpawner::GetNextLevelTemplate() const {
    if (levelOverride) return levelOverride;
    // Widened before adding, so the largest int can't overflow.
    return LevelAt(std::int64_t{GameSaveManager::Instance().GetLevelId()} + 1);
}

Template LevelSpawner::LevelAt(std::int64_t index) const {
    const std::vector<Template>& entries = LevelTemplates();
    if (entries.empty()) {
        throw AssetError{fmt::format("The level catalogue has no levels for the mode {}",
                                     EnumName(GameModeManager::Instance().CurrentMode))};
    }
    // With five entries, index 5 becomes 4 and -1 becomes 0. The empty list has to be ruled out
    // first, since the upper bound would be -1.
    return GetLevelTemplate(entries[std::clamp<std::int64_t>(index, 0, std::ssize(entries) - 1)]);
}

// Follows one step only: a container found behind a container isn't opened.
Template LevelSpawner::GetLevelTemplate(const Template& entry) {
    const Ref<LevelContainer> container = entry.Root().Get<LevelContainer>();
    return container ? container->levelTemplate : entry;
}

void LevelSpawner::CreateLevel(const Template& level) {
    const Ref<Object> placed = level.Instantiate(Vec3{0}, level.Root().LocalRotation());
    if (const Ref<LevelController> controller = placed->Get<LevelController>())
        controller->ChangeEnvironment();
}

std::vector<Template> LevelSpawner::GetLevelsFromResource(std::string_view path) {
    std::vector<Template> levels = Template::AllIn(path);
    // Sorts by the part after the last slash; a path without one is used whole, as npos + 1 is 0.
    // This is text order, so "level10" comes before "level2", and numbers need leading zeros.
    std::ranges::stable_sort(levels, {}, [](const Template& level) {
        return ToLower(level.Path().substr(level.Path().rfind('/') + 1));
    });
    return levels;
}

}  // namespace gameplay
