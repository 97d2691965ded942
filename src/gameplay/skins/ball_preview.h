#pragma once

#include "framework/singletons.h"
#include "gameplay/game_events.h"

namespace engine {
class Camera;
}

namespace gameplay {

// The ball on show in the skin shop, which wears whatever was tapped last.
class BallPreview : public BaseBehaviour {
public:
    void OnShopPreviewBall(const GameEvents::OnShopPreviewBall& preview);

private:
    void Start() override;
};

// The place where the shop shows its ball, with a camera that is off while the shop is closed.
class PlatformPreview : public SingletonMono<PlatformPreview> {
public:
    static void Describe(Fields<PlatformPreview>& fields);

    void SetActive(bool enable);

private:
    void Start() override { SetActive(false); }

    Ref<Camera> camera;
};

}  // namespace gameplay
