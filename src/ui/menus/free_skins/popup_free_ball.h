#pragma once

#include "engine/scene/template.h"
#include "framework/menus/simple_menu.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gameplay {
struct GameConfig;
}

namespace ui {

// How far the player has come towards a skin.
struct FreeBallProgressData {
    static constexpr int kComplete = 100;

    static void Describe(Fields<FreeBallProgressData>& fields) {
        fields.Add("key", &FreeBallProgressData::key);
        fields.Add("progress", &FreeBallProgressData::progress);
    }

    std::string key;
    int progress = 0;  // percent
};

// Brings a skin nearer at each showing, and faster for an ad.
class PopupFreeBall : public SimpleMenu<PopupFreeBall> {
public:
    static void Describe(Fields<PopupFreeBall>& fields);

    // With no skin left to earn, `onClose` runs at once.
    static void Show(Callback onClose);
    static void Hide();
    static bool IsValid();

    // None when there is no stored record, or it can't be read.
    static std::optional<FreeBallProgressData> GetProgressData();
    static void ResetProgressData();
    void SaveProgressData() const;

    void Init() { HandleProgressData(); }
    void HandleProgressData();
    bool IsUnlocked() const { return progressData.progress >= FreeBallProgressData::kComplete; }

private:
    void Start() override;

    void HandleUI();
    void SetActiveUnlockState(bool isUnlocked);
    void IncreaseThenDoProgressAnimation(int increaseValue);
    void SetBallPreview();
    void SetProgressUI(int value);
    void OnClickUnlock();
    void OnClicUnlockFree();
    void OnClickBoost();
    void OnClickSkip() { Hide(); }

    Ref<Object> previewSpawn;
    Ref<Button> buttonSkip;
    Ref<Button> buttonBoost;
    Ref<Image> progress;
    Ref<Text> textProgress;
    Ref<Button> buttonUnlock;
    Ref<Object> panelPreview;
    Ref<Button> buttonUnlockFree;
    FreeBallProgressData progressData;
    Callback OnClose;
    Template templatePreview;
    Asset<gameplay::GameConfig> gameConfig;
};

}  // namespace ui
