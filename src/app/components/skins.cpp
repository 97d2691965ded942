#include "app/components/components.h"
#include "gameplay/skins/ball_skin_face.h"
#include "gameplay/skins/ball_skin_vehicle.h"

namespace app {

using namespace gameplay;

void RegisterSkins() {
    ComponentClasses::Register<BallSkinFace, BallSkinVehicle>();
}

}  // namespace app
