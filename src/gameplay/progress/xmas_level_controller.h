#pragma once

#include "framework/prelude.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace gameplay {

// On the seasonal level: brings in its sky and music, and lets its zones change the ball's skin.
class XmasLevelController : public Component {
public:
    static void Describe(Fields<XmasLevelController>& fields);

private:
    void Start() override { StartRoutine(DressScene()); }
    void OnDestroy() override;

    Routine DressScene();

    Asset<Material> skyboxXmas;
    Asset<AudioClip> musicXmas;
    Asset<AudioClip> musicNormal;
};

}  // namespace gameplay
