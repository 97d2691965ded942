/*
 * Dresses objects through GameHelper::SpawnBall from two sources. BallSkin follows the shop, at
 * start and after each selection of a ball, while BallSkinFreeClaim waits for a claim event and
 * uses the template inside it.
 */
#include "gameplay/skins/ball_skin.h"

#include "economy/shop/shop_manager.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/config/game_helper.h"

namespace gameplay {

void BallSkin::Start() {
    skinnedMeshRenderer = object.Get<MeshRenderer>();
    EventManager::Instance().AddListener(EventDelegate{this, &BallSkin::OnSelectItem}, OnObjectDestroy);
    SetCurrentBallSkin();
}

void BallSkin::SetCurrentBallSkin() {
    GameHelper::SpawnBall(object, economy::ShopManager::BallShop().GetCurrentItem().GetAsset());
}

void BallSkin::OnSelectItem(const economy::ShopEvents::OnSelectItem& selection) {
    // The skin is read from the shop, not from the event, so the shop must change its current item
    // before it sends this.
    if (selection.shopType == economy::ShopTypes::Ball) SetCurrentBallSkin();
}

void BallSkinFreeClaim::Start() {
    EventManager::Instance().AddListener(EventDelegate{this, &BallSkinFreeClaim::OnClaimFreeBallZone},
                                         OnObjectDestroy);
}

void BallSkinFreeClaim::OnClaimFreeBallZone(const GameEvents::OnClaimFreeBallZone& claim) {
    GameHelper::SpawnBall(object, claim.skinTemplate);
}

}  // namespace gameplay
