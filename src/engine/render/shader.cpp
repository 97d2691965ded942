/*
 * Builds shaders from their entries in an index that is read once, on first use, and kept. Load
 * fills a shader from its entry, while Find first checks that there is one.
 */
#include "engine/render/shader.h"

#include "engine/core/immortal.h"
#include "engine/scene/field_types.h"

namespace engine {
namespace {

const Json& Index() {
    static Immortal<Json> index{AssetFiles::ReadJson("shaders/index.json")};
    return *index;
}

// The default's form gives the property its type.
MaterialProperty ReadDefault(const Json& json) {
    // A number makes a float, null a texture slot without a texture, and anything else is read as
    // a colour.
    if (json.IsNumber()) return json.Float();
    if (json.IsNull()) return TextureSlot{};
    return ReadAs<Color>(json);
}

}  // namespace

Asset<Shader> Shader::Load(const std::string& name) {
    const Json entry = Index()[name];
    entry.AllowOnly({"file", "properties", "switches"});
    const auto shader = std::make_shared<Shader>();
    shader->name = name;
    shader->file = "shaders/" + entry["file"].Text() + ".glsl";
    for (const auto& [key, value] : entry["properties"].Members())
        shader->defaults.emplace(key, ReadDefault(value));
    // An entry may leave out its switches, and the list then stays empty.
    if (const auto switches = entry.Find("switches"))
        shader->switches = ReadAs<std::vector<std::string>>(*switches);
    return shader;
}

Asset<Shader> Shader::Find(const std::string& name) {
    // Checked first because loading an unknown name would throw.
    return Index().Find(name) ? Assets::Load<Shader>(name) : nullptr;
}

}  // namespace engine
