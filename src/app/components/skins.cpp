#include "app/components/components.h"
#include "economy/shop/shop_manager.h"
#include "gameplay/skins/ball_free_claim_zone.h"
#include "gameplay/skins/ball_preview.h"
#include "gameplay/skins/ball_skin.h"
#include "gameplay/skins/ball_skin_face.h"
#include "gameplay/skins/ball_skin_vehicle.h"
#include "gameplay/skins/mode_material_changer.h"

namespace app {

using namespace economy;
using namespace gameplay;

void RegisterSkins() {
    ComponentClasses::Register<ShopManager, BaseUnlockShop>();
    ComponentClasses::Register<BallSkin, BallSkinFreeClaim, BallFreeClaimZone, BallPreview, PlatformPreview,
                               BallSkinFace, BallSkinVehicle, ModeMaterialChanger>();
}

}  // namespace app
