#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

// A material's texture, sampled at uv * scale + offset.
struct TextureSlot {
    Asset<Texture> texture;
    Vec2 scale{1};
    Vec2 offset;
};

using MaterialProperty = std::variant<float, Color, TextureSlot>;
using MaterialProperties = std::map<std::string, MaterialProperty, std::less<>>;

// A program that colours pixels. "shaders/index.json" gives each its name, its file and its properties.
class Shader {
public:
    // By its name, such as "Lit" or "Hidden/Sepia". Load throws an AssetError for an unknown one; Find gives
    // none.
    static Asset<Shader> Load(const std::string& name);
    static Asset<Shader> Find(const std::string& name);

    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    const MaterialProperties& Defaults() const { return defaults; }
    // The numbers whose work is left out of the program while they are 0, as is that of a missing texture.
    const std::vector<std::string>& Switches() const { return switches; }

private:
    std::string name;
    std::string file;
    MaterialProperties defaults;
    std::vector<std::string> switches;
};

}  // namespace engine
