#include "framework/behaviours/auto_rotation.h"

#include "engine/render/sky.h"
#include "engine/scene/scenes.h"

namespace framework {
namespace {

constexpr float kDegreesPerSpeed = 100;

}  // namespace

void AutoRotation::Describe(Fields<AutoRotation>& fields) {
    fields.Add("speed", &AutoRotation::speed);
    fields.Add("angle", &AutoRotation::angle);
}

void AutoRotation::Update() {
    angle += speed * (Time::Delta() * kDegreesPerSpeed);
    object.SetEulerAngles(angle);
}

void SkyboxAutoRotation::Start() {
    _skybox = std::make_shared<Material>(*Sky::Current());
    Sky::Set(_skybox);
}

void SkyboxAutoRotation::Update() {
    RotateSkybox(static_cast<float>(Scenes::TimeSinceLoad()) * speed);
}

void SkyboxAutoRotation::RotateSkybox(float angle) {
    if (_skybox) _skybox->SetFloat("_Rotation", angle);
}

}  // namespace framework
