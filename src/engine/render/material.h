#pragma once

#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace engine {

// How a surface is combined with what lies behind it. Only opaque ones hide it and cast shadows.
enum class Blend { Opaque, Transparent, Additive };

// A shader with values for its properties. docs/assets.md describes the file. A loaded material is shared by
// all its users: to change one object's look, go through Renderer::OwnMaterial.
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainColor = "_Color";

    static Asset<Material> Load(const std::string& path);
    static Asset<Material> Create(const std::string& shaderName, Blend blend = Blend::Opaque);

    explicit Material(Asset<Shader> shader, Blend blend = Blend::Opaque);

    bool isDoubleSided = false;

    const Shader& GetShader() const { return *shader; }
    // Properties that were set keep their values.
    void SetShader(Asset<Shader> newShader);
    Blend GetBlend() const { return blend; }

    // A property that is missing reads as 0, white or no texture. One that the shader doesn't know has no
    // effect.
    bool Has(std::string_view name) const { return properties.contains(name); }
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name = kMainColor) const;
    Asset<Texture> GetTexture(std::string_view name = kMainTexture) const;
    Vec2 GetTextureOffset(std::string_view name = kMainTexture) const;
    Vec2 GetTextureScale(std::string_view name = kMainTexture) const;
    void SetFloat(std::string_view name, float value) { Property(name) = value; }
    void SetColor(std::string_view name, Color value) { Property(name) = value; }
    void SetTexture(std::string_view name, Asset<Texture> texture) {
        Slot(name).texture = std::move(texture);
    }
    void SetTextureOffset(std::string_view name, Vec2 offset) { Slot(name).offset = offset; }
    void SetTextureScale(std::string_view name, Vec2 scale) { Slot(name).scale = scale; }
    void SetMainTexture(Asset<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    const MaterialProperties& Properties() const { return properties; }

private:
    void Read(const Json& file);
    MaterialProperty& Property(std::string_view name);
    TextureSlot& Slot(std::string_view name);
    template <class T>
    T ValueOr(std::string_view name) const;

    Asset<Shader> shader;
    Blend blend;
    MaterialProperties properties;
};

}  // namespace engine
