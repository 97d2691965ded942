#include "app/components/components.h"
#include "economy/shop/shop_manager.h"
#include "gameplay/skins/ball_skin_face.h"
#include "gameplay/skins/ball_skin_vehicle.h"

namespace app {

using namespace gameplay;

void RegisterSkins() {
    ComponentClasses::Register<economy::ShopManager, economy::BaseUnlockShop>();
    ComponentClasses::Register<BallSkinFace, BallSkinVehicle>();
}

}  // namespace app
