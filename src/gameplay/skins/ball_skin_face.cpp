/*
 * Chooses a texture by the object's name at start and sets it on all materials of the renderer
 * found; with no renderer it does nothing.
 */
#include "gameplay/skins/ball_skin_face.h"

#include "engine/render/mesh_renderer.h"
#include "framework/h_log.h"

namespace gameplay {

void BallSkinFace::Describe(Fields<BallSkinFace>& fields) {
    fields.Add("textures", &BallSkinFace::textures);
    fields.Add("folder", &BallSkinFace::folder);
}

Asset<Texture> BallSkinFace::GetTexture() const {
    // "Panda(Clone)" is looked up as "panda", so only a texture with a lower-case name can match
    // here.
    const std::string plainName{Trim(ReplaceAll(ToLower(object.Name()), "(clone)", ""))};
    for (const Asset<Texture>& texture : textures) {
        if (texture->Name() == plainName) return texture;
    }
    // This pass keeps the case of the object's name, and list order decides: with "cat" listed
    // before "fish", "catfish_2" gets "cat".
    for (const Asset<Texture>& texture : textures) {
        if (object.Name().find(texture->Name()) != std::string::npos) return texture;
    }
    return nullptr;
}

void BallSkinFace::Start() {
    _meshRenderer = object.GetInChildren<MeshRenderer>();
    if (!_meshRenderer) return;
    const Asset<Texture> texture = GetTexture();
    if (!texture) {
        HLog::LogError("Texture is null: " + object.Name());
        return;
    }
    for (int i = 0; i < _meshRenderer->MaterialCount(); ++i)
        _meshRenderer->OwnMaterial(i).SetMainTexture(texture);
}

}  // namespace gameplay
