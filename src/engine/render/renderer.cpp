/*
 * Holds the materials and the shadow flag, and calls OnChanged when one is replaced, so that a
 * subclass can pass it on.
 */
#include "engine/render/renderer.h"

#include <utility>

#include <fmt/format.h>

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("materials", &Renderer::materials);
    fields.Add("castsShadows", &Renderer::castsShadows);
}

void Renderer::SetMaterials(std::vector<Asset<Material>> newMaterials) {
    materials = std::move(newMaterials);
    OnChanged();
}

void Renderer::SetFirstMaterial(Asset<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
    OnChanged();
}

Material& Renderer::OwnMaterial(int index) {
    // A slot within range can still be empty, which counts as missing too.
    if (index < 0 || index >= MaterialCount() || !materials[index])
        throw MissingReference{fmt::format("{} has no material {}", Label(), index)};
    Asset<Material>& material = materials[index];
    if (material.use_count() > 1) {
        material = std::make_shared<Material>(*material);
        // Only a copy puts a different object into the slot; a material that was already unshared
        // keeps its address.
        OnChanged();
    }
    return *material;
}

void Renderer::SetCastsShadows(bool casts) {
    if (std::exchange(castsShadows, casts) != casts) OnChanged();
}

}  // namespace engine
