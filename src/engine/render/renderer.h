#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

// Something that cameras draw while it is enabled and its object is active.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    // The box around it in the world. Also right in authoring mode and in a template.
    virtual Bounds WorldBounds() const = 0;

    // To read, or to give to another renderer. With none, nothing is drawn.
    const std::vector<Asset<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<Asset<Material>> newMaterials);
    void SetMaterial(Asset<Material> material) { SetMaterials({std::move(material)}); }
    // Leaves the others as they are.
    void SetFirstMaterial(Asset<Material> material);
    int MaterialCount() const { return static_cast<int>(materials.size()); }
    // To change: the material is copied first if anything else uses it. Throws when there is no such
    // material.
    Material& OwnMaterial(int index = 0);

    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool casts);

protected:
    // Something that decides how it is drawn has been replaced.
    virtual void OnChanged() {}

private:
    std::vector<Asset<Material>> materials;
    bool castsShadows = true;
};

}  // namespace engine
