#pragma once

#include "framework/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace gameplay {

// Gives its object other materials in a bonus level.
class ModeMaterialChanger : public Component {
public:
    static void Describe(Fields<ModeMaterialChanger>& fields);

private:
    void Start() override;

    std::vector<Asset<Material>> materials;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace gameplay
