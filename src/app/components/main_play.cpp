#include "app/components/components.h"
#include "economy/rewards/feature_multiple_bonus.h"
#include "gameplay/game_manager.h"
#include "level_elements/behaviours/collectables.h"
#include "level_elements/behaviours/end_platforms.h"
#include "level_elements/behaviours/scene_components.h"
#include "ui/menus/home/home_buttons.h"
#include "ui/menus/home/level_panels.h"
#include "ui/menus/home/menu_home.h"
#include "ui/menus/home/popup_bonus_xmas.h"
#include "ui/menus/in_game/menu_in_game.h"
#include "ui/menus/in_game/menu_pause.h"
#include "ui/menus/menu_message.h"
#include "ui/menus/modes/menu_mode_story.h"
#include "ui/menus/modes/mode_buttons.h"
#include "ui/menus/results/menu_lose.h"
#include "ui/menus/results/menu_win.h"

namespace app {

void RegisterMainPlay() {
    using namespace economy;
    using namespace level_elements;
    using namespace ui;
    ComponentClasses::Register<gameplay::GameManager, BonusBar, CoinSpawnerEffect, FeatureMultipleBonus>();
    ComponentClasses::Register<ButtonActiveFinishDoor, CollectableCandyStick, CollectableCoin, CollectableKey,
                               PlatformFinish, PlatformStart>();
    ComponentClasses::Register<AnimFloatingObject, AutoDestructParticle, BallBlockRotation, CenterPointParent,
                               ElementSpawner, ParentLifeCycleConnection>();
    ComponentClasses::Register<ButtonChangeSkyBox, ButtonFreeSkyBox, ButtonGiftBox, ButtonRewardHomeActivator,
                               ButtonSettings, ButtonShop, HomeBottomPanelActivator, MenuHome, MenuMessage,
                               PanelLevelStatus, PanelListLevel, PopupBonusXmas, UILevelStatus>();
    ComponentClasses::Register<ButtonSkipFadeIn, MenuInGame, MenuLose, MenuPause, MenuWin, UIFadeIn, UILive,
                               UITextCoin>();
    ComponentClasses::Register<ButtonCustomMode, ButtonModeActivator, ButtonModeCasual, ButtonModeStory,
                               MenuLockByLevel, MenuModeStory, UILevel, UILockSwitchSprite, UIPackLevel>();
}

}  // namespace app
