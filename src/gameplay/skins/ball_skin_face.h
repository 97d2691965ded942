#pragma once

#include "framework/prelude.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace gameplay {

// Paints a skin with the face that its object is named after.
class BallSkinFace : public Component {
public:
    static void Describe(Fields<BallSkinFace>& fields);

    // The texture of the object's name, else the first whose name is a part of it; or empty.
    Asset<Texture> GetTexture() const;

private:
    void Start() override;

    std::vector<Asset<Texture>> textures;
    std::string folder;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace gameplay
