#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/menus/simple_menu.h"

namespace ui {

// An image that shows another sprite while something is locked.
class UILockSwitchSprite : public Component {
public:
    static void Describe(Fields<UILockSwitchSprite>& fields);

    void SetLock(bool enable) { image->sprite = enable ? lockSprite : unlockSprite; }

private:
    void Awake() override;

    Asset<Sprite> lockSprite, unlockSprite;
    Ref<Image> image;
};

// One level of a story pack.
class UILevel : public Component {
public:
    static void Describe(Fields<UILevel>& fields);

    void Init(int level, int pack);
    void HandleLockState();
    void SetSpriteLock(bool isUnlock);
    void OnClick();

private:
    void Awake() override;

    Ref<Text> labelLevel;
    Ref<Object> panelLock;
    std::vector<Ref<UILockSwitchSprite>> lockSprites;
    Asset<Sprite> spriteCurrentLevel;
    Ref<Image> imageBackGround;
    int levelId = 0;
    Ref<Button> buttonSelect;
    int packId = 0;
};

// One pack of story levels, under a cover until a rewarded ad has opened it.
class UIPackLevel : public Component {
public:
    static void Describe(Fields<UIPackLevel>& fields);

    Event<> OnUnlock;

    void Init(int pack);
    void InitUILevels();
    void HandleLockUI();
    // Only the next pack can be opened.
    void SetActiveButtonUnlock();
    void SwitchSpriteLock(bool isLock);
    void OnClickUnlock();

private:
    void Awake() override;

    Ref<Object> container;
    Ref<Button> buttonUnlock;
    std::vector<Ref<UILockSwitchSprite>> switchSprites;
    Ref<Text> labelLevel;
    int packId = 0;
    std::vector<Ref<UILevel>> uiLevels;
    Ref<Object> panelLock;
};

// The list of the story packs.
class MenuModeStory : public SimpleMenu<MenuModeStory> {
public:
    static void Describe(Fields<MenuModeStory>& fields);

    void CreateListUI();
    void OnClickback() { Hide(); }
    void OnUnlockPack();

private:
    void Start() override;

    Ref<UIPackLevel> rowTemplate;
    Ref<Object> container;
    Ref<Button> buttonBack;
    std::vector<Ref<UIPackLevel>> _uiPackLevels;
};

}  // namespace ui
