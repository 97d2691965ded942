#include "app/components/components.h"
#include "framework/audio/audio.h"
#include "framework/audio/sound_emitter.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_toggles.h"
#include "framework/behaviours/auto_rotation.h"
#include "framework/behaviours/billboard_ui.h"
#include "framework/behaviours/button_auto_text.h"
#include "framework/behaviours/calculate_object_bound.h"
#include "framework/behaviours/extend_button.h"
#include "framework/behaviours/inert_components.h"
#include "framework/behaviours/lifetime.h"
#include "framework/behaviours/sprite_manager.h"
#include "framework/behaviours/ui_aspect_scaler.h"
#include "framework/behaviours/ui_toucher.h"
#include "framework/currency/label_currency.h"
#include "framework/enable_on_development.h"
#include "framework/game_time_keeper.h"
#include "framework/h_log.h"
#include "framework/menus/menu_tween_transition.h"
#include "framework/menus/popups.h"
#include "framework/samples/button_switch_scene.h"
#include "framework/samples/sample_sound_player.h"
#include "framework/scene_loader.h"
#include "framework/thread_dispatcher.h"
#include "framework/user_prefs.h"

namespace app {

void RegisterFramework() {
    using namespace framework;
    ComponentClasses::Register<ClearPrefs, EnableOnDevelopment, GameTimeKeeper, SampleLog,
                               ThreadDispatcher>();
    ComponentClasses::Register<Audio, AudioManager, AudioPlayer, CollisionSoundEmitter, SoundEmitter,
                               SoundManager, ToggleMusic, ToggleSound, ToggleStatusUI>();
    ComponentClasses::Register<
        AutoRotation, BillboardUI, ButtonAutoText, CalculateObjectBound, DestroyIfDevice, DestroyIfNoChildren,
        DestroyIfPlay, EditorTemporary, ExtendButton, HideInGame, Indestructible, OnlyOne, RemoveAllChilds,
        SkyboxAutoRotation, SpriteManager, Test, UIAspectScaler, UIButtonOneTouch, UIToucher>();
    ComponentClasses::Register<MenuAnimationStateMachine, MenuManager, MenuTransition, MenuTweenTransition,
                               PopupCommon, PopupMessage>();
    ComponentClasses::Register<ButtonSwitchScene, LabelCurrency, LabelCurrencyTween, SampleSoundPlayer,
                               SceneAutoLoadOnStart, SceneLoader>();
}

}  // namespace app
