/*
 * Dresses the shop's display object, first in the item selected at start and then in whichever
 * template a preview event brings. Skins on a short list of names are shrunk and lowered after
 * spawning. The camera that films them is switched separately, through PlatformPreview.
 */
#include "gameplay/skins/ball_preview.h"

#include <algorithm>

#include "economy/shop/shop_manager.h"
#include "engine/render/camera.h"
#include "gameplay/config/game_helper.h"

namespace gameplay {
namespace {

// These are larger than a ball, and would leave the picture.
constexpr std::string_view kVehicles[] = {"skateboard", "wheelchair", "broom", "rocket"};
constexpr float kVehicleScale = 0.65f;
constexpr float kVehicleDrop = 0.2f;

}  // namespace

void BallPreview::Start() {
    EventManager::Instance().AddListener(EventDelegate{this, &BallPreview::OnShopPreviewBall},
                                         OnObjectDestroy);
    GameHelper::SpawnBall(object, economy::ShopManager::BallShop().GetCurrentItem().GetAsset());
}

void BallPreview::OnShopPreviewBall(const GameEvents::OnShopPreviewBall& preview) {
    const Ref<Object> skin = GameHelper::SpawnBall(object, preview.skinTemplate);
    // The comparison is with the exact name of the template's root, so a vehicle that is renamed
    // or added needs its entry in kVehicles.
    if (std::ranges::count(kVehicles, preview.skinTemplate.Root().Name()) == 0) return;
    skin->SetLocalScale(Vec3{kVehicleScale});
    skin->SetLocalPosition({0, -kVehicleDrop, 0});
}

void PlatformPreview::Describe(Fields<PlatformPreview>& fields) {
    fields.Add("camera", &PlatformPreview::camera);
}

void PlatformPreview::SetActive(bool enable) {
    camera->object.SetActive(enable);
}

}  // namespace gameplay
