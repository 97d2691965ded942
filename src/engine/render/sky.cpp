/*
 * Holds one material for all callers and drops it when a scene unloads, so that the next request
 * makes the default afresh.
 */
#include "engine/render/sky.h"

#include "engine/core/immortal.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Holds the sky until the scene ends.
struct SceneSky : Entity {
    SceneSky() {
        Scenes::unloaded.Add(this, [this](const std::string&) { material = nullptr; });
    }

    Asset<Material> material;
};

Asset<Material>& Chosen() {
    static Immortal<SceneSky> sky;
    return sky->material;
}

}  // namespace

Asset<Material> Sky::Current() {
    if (!Chosen()) Chosen() = Material::Create("Skybox");
    return Chosen();
}

void Sky::Set(Asset<Material> material) {
    // An empty handle skips the check and clears the choice, which makes Current create the
    // default.
    if (material && material->GetShader().Name() != "Skybox")
        throw std::invalid_argument{"a sky needs a material of the shader \"Skybox\""};
    Chosen() = std::move(material);
}

}  // namespace engine
