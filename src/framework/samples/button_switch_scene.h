#pragma once

#include "engine/ui/button.h"
#include "framework/scene_loader.h"

namespace framework {

// The scene loader's sample: its object's button loads a scene.
class ButtonSwitchScene : public SceneRequest {
    void Start() override { object.Get<Button>()->onClick.Add(this, &ButtonSwitchScene::Load); }
};

}  // namespace framework
