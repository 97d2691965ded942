#include "app/components/components.h"
#include "economy/shop/shop_manager.h"
#include "gameplay/skins/ball_free_claim_zone.h"
#include "gameplay/skins/ball_preview.h"
#include "gameplay/skins/ball_skin.h"
#include "gameplay/skins/ball_skin_face.h"
#include "gameplay/skins/ball_skin_vehicle.h"
#include "gameplay/skins/mode_material_changer.h"
#include "ui/menus/chest/panel_keys.h"
#include "ui/menus/chest/popup_chest.h"
#include "ui/menus/free_coins/free_coin_buttons.h"
#include "ui/menus/free_coins/menu_free_coin.h"
#include "ui/menus/free_skins/free_ball_buttons.h"
#include "ui/menus/free_skins/popup_free_ball.h"
#include "ui/menus/free_skins/popup_free_ball_no_progress.h"
#include "ui/menus/shop/menu_shop.h"
#include "ui/menus/shop/ui_shop_ball.h"
#include "ui/menus/skin_showcase.h"

namespace app {

using namespace economy;
using namespace gameplay;
using namespace ui;

void RegisterSkins() {
    ComponentClasses::Register<ShopManager, BaseUnlockShop>();
    ComponentClasses::Register<BallSkin, BallSkinFreeClaim, BallFreeClaimZone, BallPreview, PlatformPreview,
                               BallSkinFace, BallSkinVehicle, ModeMaterialChanger>();
    ComponentClasses::Register<MenuShop, UIShopBall, SkinShowcase>();
    ComponentClasses::Register<MenuFreeCoin, ButtonChest, ButtonFreeCoin>();
    ComponentClasses::Register<PopupFreeBall, PopupFreeBallNoProgress, ButtonFreeBall, PanelFreeBallAd,
                               UIButtonFreeBallAd, SwitchFreeBallCoin>();
    ComponentClasses::Register<PopupChest, UIButtonChest, PanelKeys>();
}

}  // namespace app
