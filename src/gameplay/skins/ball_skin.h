#pragma once

#include "economy/shop/shop_events.h"
#include "framework/base_behaviour.h"
#include "gameplay/game_events.h"

namespace engine {
class MeshRenderer;
}

namespace gameplay {

// Keeps its object dressed in the skin that is selected in the shop.
class BallSkin : public BaseBehaviour {
public:
    void SetCurrentBallSkin();
    void OnSelectItem(const economy::ShopEvents::OnSelectItem& selection);
    void OnUnlockedItem(const economy::ShopEvents::OnSelectItem& selection) { OnSelectItem(selection); }

private:
    void Start() override;

    Ref<MeshRenderer> skinnedMeshRenderer;
};

// Dresses its object in a skin that the ball finds in a level, until the scene ends.
class BallSkinFreeClaim : public BaseBehaviour {
public:
    static void Describe(Fields<BallSkinFreeClaim>& fields) {
        fields.Add("parent", &BallSkinFreeClaim::parent);
    }

    void OnClaimFreeBallZone(const GameEvents::OnClaimFreeBallZone& claim);

private:
    void Start() override;

    Ref<Object> parent;
};

}  // namespace gameplay
