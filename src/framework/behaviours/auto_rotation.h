#pragma once

#include "framework/prelude.h"

namespace engine {
class Material;
}

namespace framework {

// Spins its object steadily.
class AutoRotation : public Component {
public:
    static void Describe(Fields<AutoRotation>& fields);

    Vec3 speed;  // hundreds of degrees a second
    Vec3 angle;  // Euler angles in the world

private:
    void Start() override { angle = object.EulerAngles(); }
    void Update() override;
};

// Turns the scene's sky slowly.
class SkyboxAutoRotation : public Component {
public:
    static void Describe(Fields<SkyboxAutoRotation>& fields) {
        fields.Add("speed", &SkyboxAutoRotation::speed);
    }

    float speed = 0.25f;  // degrees a second

    void RotateSkybox(float angle);

private:
    void Start() override;
    void Update() override;

    // The scene's own copy, which leaves the shared material as it is.
    Asset<Material> _skybox;
};

}  // namespace framework
