#pragma once

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace ui {

// One level of the progress strip.
class UILevelStatus : public Component {
public:
    static void Describe(Fields<UILevelStatus>& fields);

    // Levels count from 0.
    void Init(int level);
    void SetCompleted() { objCompleted->SetActive(true); }

private:
    Ref<Text> labelLevel;
    Ref<Object> objCompleted;
};

// A strip of the few levels around the one to play next. Levels are grouped into chains, and it shows one
// chain.
class PanelLevelStatus : public Component {
public:
    using Chain = std::vector<int>;

    static void Describe(Fields<PanelLevelStatus>& fields);

    void CacheUILevelStatus();
    void CreateLevelChainUI();
    // The last chain is whole, even if it runs past the last level.
    std::vector<Chain> GetChain(int total) const;
    void ChangeSprites();
    void DebugChain() const;

private:
    void Start() override;

    std::vector<Asset<Sprite>> sprites;
    std::vector<Ref<UILevelStatus>> _uiLevelStatusList;
    int levelChain = 4;
    std::vector<Chain> chains;
};

// A picker for any level of the present mode. It starts hidden.
class PanelListLevel : public Component {
public:
    static void Describe(Fields<PanelListLevel>& fields);

    void OnClickLevel() { panelLevel->SetActive(true); }
    void OnClickCancel() { panelLevel->SetActive(false); }
    void SpawnLevelList();
    void CreateUILevel(int level);

private:
    void Start() override { object.SetActive(false); }

    Ref<Button> buttonLevel, buttonCancel;
    Ref<Object> panelLevel;
    Template levelButtonTemplate;
    Ref<Object> containerLevel;
};

}  // namespace ui
