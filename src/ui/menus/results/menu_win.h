#pragma once

#include "economy/rewards/feature_multiple_bonus.h"
#include "framework/menus/simple_menu.h"

namespace ui {

// Follows a won level: pays its coins or, at the end of a story pack, offers the next pack.
class MenuWin : public SimpleMenu<MenuWin> {
public:
    static void Describe(Fields<MenuWin>& fields);
    static void Show(int coin);

    void Init(int coin);
    void OnCompleted();
    void OnClickButtonUnlockStoryLevel();
    void OnClickButtonSkipUnlockStoryLevel();
    void OnClickShop();

private:
    void Start() override;
    void OnDisable() override;

    void SetActivePanelUnlockStory();

    Ref<Text> labelLevel, labelBonusCoin;
    Ref<economy::FeatureMultipleBonus> bonusBar;
    Ref<Object> panelCasualBonus, panelUnlockStoryLevel;
    Ref<Button> buttonUnlockStoryLevel, buttonSkipUnlockStoryLevel;
};

}  // namespace ui
