/*
 * Fills the strip of level cells and the level picker. The strip collects its cells, cuts all
 * levels into chains of levelChain, and gives the cells the chain that holds the saved level. The
 * picker makes one button per level, and a click saves that level and restarts the game. Level
 * numbers count from 0 throughout, and 1 is added just for the labels.
 */
#include "ui/menus/home/level_panels.h"

#include "framework/extensions.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/progress/game_save_manager.h"
#include "gameplay/progress/level_spawner.h"

namespace ui {

using namespace gameplay;

void UILevelStatus::Describe(Fields<UILevelStatus>& fields) {
    fields.Add("labelLevel", &UILevelStatus::labelLevel);
    fields.Add("objCompleted", &UILevelStatus::objCompleted);
}

void UILevelStatus::Init(int level) {
    labelLevel->text = std::to_string(level + 1);
    // With a saved level of 6, level 5 is marked completed and level 6 isn't. Nothing here clears
    // the mark again.
    if (level < GameSaveManager::Instance().GetLevelId()) SetCompleted();
}

void PanelLevelStatus::Describe(Fields<PanelLevelStatus>& fields) {
    fields.Add("sprites", &PanelLevelStatus::sprites);
    fields.Add("levelChain", &PanelLevelStatus::levelChain);
}

void PanelLevelStatus::Start() {
    // The cells must be collected first, or CreateLevelChainUI would have none to fill.
    CacheUILevelStatus();
    CreateLevelChainUI();
}

void PanelLevelStatus::CacheUILevelStatus() {
    _uiLevelStatusList = GetOnChildren<UILevelStatus>(object);
}

void PanelLevelStatus::CreateLevelChainUI() {
    const int total = LevelSpawner::Instance()->GetTotalLevels();
    chains = GetChain(total);
    // Empty when total or levelChain isn't above 0. Leaving here also keeps the clamp from an
    // upper bound of -1 and the division below from a zero divisor.
    if (chains.empty()) return Log::Error("There are no levels to show");
    // A saved level past the end falls back to the last one: with 10 levels, 12 becomes 9, which
    // lies in chain 9 / 4 = 2.
    const int current = std::clamp(GameSaveManager::Instance().GetLevelId(), 0, total - 1);
    const Chain& chain = chains[current / levelChain];
    Log::Info("CurLevel: {0} - ChainId: {1} - Chain: {2}", current, current / levelChain,
              fmt::join(chain, ", "));
    for (size_t i = 0; i < _uiLevelStatusList.size(); ++i) {
        if (i == chain.size()) return Log::Error("The strip has more cells than a chain has levels");
        _uiLevelStatusList[i]->Init(chain[i]);
    }
}

std::vector<PanelLevelStatus::Chain> PanelLevelStatus::GetChain(int total) const {
    std::vector<Chain> all;
    // For 10 levels in chains of 4 this gives 0-3, 4-7 and 8-11. The test of levelChain is needed
    // because a step of 0 would never end.
    for (int first = 0; first < total && levelChain > 0; first += levelChain) {
        Chain& chain = all.emplace_back();
        for (int i = 0; i < levelChain; ++i) chain.push_back(first + i);
    }
    return all;
}

void PanelLevelStatus::ChangeSprites() {
    CacheUILevelStatus();
    // Needs at least as many sprites as cells, since at() throws past the end.
    for (size_t i = 0; i < _uiLevelStatusList.size(); ++i)
        _uiLevelStatusList[i]->object.Get<Image>()->sprite = sprites.at(i);
}

void PanelLevelStatus::DebugChain() const {
    constexpr int kTotal = 33;
    for (const Chain& chain : GetChain(kTotal)) {
        for (const int level : chain) {
            if (level >= kTotal) break;
            Log::Info("Total Chains: {0} - Level: {1} - Curchain: {2}- Chain: {3}", kTotal, level,
                      level / levelChain, fmt::join(chain, ", "));
        }
    }
}

void PanelListLevel::Describe(Fields<PanelListLevel>& fields) {
    fields.Add("buttonLevel", &PanelListLevel::buttonLevel);
    fields.Add("buttonCancel", &PanelListLevel::buttonCancel);
    fields.Add("panelLevel", &PanelListLevel::panelLevel);
    fields.Add("levelButtonTemplate", &PanelListLevel::levelButtonTemplate);
    fields.Add("containerLevel", &PanelListLevel::containerLevel);
    fields.Handler("OnClickLevel", &PanelListLevel::OnClickLevel);
    fields.Handler("OnClickCancel", &PanelListLevel::OnClickCancel);
}

void PanelListLevel::SpawnLevelList() {
    for (int level = 0; level < LevelSpawner::Instance()->GetTotalLevels(); ++level) CreateUILevel(level);
}

// The cell labelled 7 saves level 6. The level is captured by value because the click comes long
// after the loop in SpawnLevelList has moved on.
void PanelListLevel::CreateUILevel(int level) {
    const Ref<Object> cell = levelButtonTemplate.Instantiate(containerLevel);
    cell->SetLocalScale(Vec3{1});
    cell->GetInChildren<Text>()->text = std::to_string(level + 1);
    cell->Get<Button>()->onClick.Add(this, [level] {
        GameSaveManager::Instance().SetLevelId(level);
        GameManager::Instance()->Game->UnpauseGame(true);
        GameManager::Instance()->RestartGame();
    });
}

}  // namespace ui
