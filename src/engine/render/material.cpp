/*
 * Builds materials from chains of JSON files and gives access to their properties by name. Load
 * collects a file and its bases, then lets Read apply them from the root down, so that a file
 * overrides what it is based on. The shader's defaults seed the property map, and the type that a
 * property holds then decides how its JSON value is read. Getters leave the map alone, while
 * setters create the entry they need.
 */
#include "engine/render/material.h"

#include "engine/scene/field_types.h"

namespace engine {
namespace {

constexpr size_t kMostBases = 16;

// Changes just what is given: a plain value replaces the texture and leaves an inherited scale and
// offset.
void ReadValue(TextureSlot& slot, const Json& json) {
    if (!json.IsObject()) {
        slot.texture = ReadAs<Asset<Texture>>(json);
        return;
    }
    json.AllowOnly({"texture", "scale", "offset"});
    if (const auto texture = json.Find("texture")) slot.texture = ReadAs<Asset<Texture>>(*texture);
    if (const auto scale = json.Find("scale")) slot.scale = ReadAs<Vec2>(*scale);
    if (const auto offset = json.Find("offset")) slot.offset = ReadAs<Vec2>(*offset);
}

}  // namespace

Asset<Material> Material::Load(const std::string& path) {
    std::vector<Json> files{AssetFiles::ReadJson(path + ".json")};
    while (const std::optional<Json> base = files.back().Find("base")) {
        // A file with 16 bases passes and a 17th base fails, which also ends a cycle.
        if (files.size() > kMostBases) base->Fail("the material is based on itself");
        if (!AssetFiles::Find(base->Text() + ".json")) base->Fail("there is no such material");
        files.push_back(AssetFiles::ReadJson(base->Text() + ".json"));
    }
    const Asset<Material> material = Create("Lit");
    for (auto file = files.rbegin(); file != files.rend(); ++file) material->Read(*file);
    return material;
}

Asset<Material> Material::Create(const std::string& shaderName, Blend blend) {
    return std::make_shared<Material>(Assets::Load<Shader>(shaderName), blend);
}

Material::Material(Asset<Shader> shader, Blend blend) : blend(blend) {
    SetShader(std::move(shader));
}

void Material::SetShader(Asset<Shader> newShader) {
    if (!newShader) throw std::invalid_argument{"a material needs a shader"};
    shader = std::move(newShader);
    // insert skips names that are there already, which is how set values survive a change of
    // shader.
    properties.insert(shader->Defaults().begin(), shader->Defaults().end());
}

// A value of another type counts as missing.
template <class T>
T Material::ValueOr(std::string_view name) const {
    const auto found = properties.find(name);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

float Material::GetFloat(std::string_view name) const {
    return ValueOr<float>(name);
}

Color Material::GetColor(std::string_view name) const {
    return ValueOr<Color>(name);
}

Asset<Texture> Material::GetTexture(std::string_view name) const {
    return ValueOr<TextureSlot>(name).texture;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    return ValueOr<TextureSlot>(name).offset;
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    return ValueOr<TextureSlot>(name).scale;
}

void Material::Read(const Json& file) {
    file.AllowOnly({"shader", "base", "blend", "doubleSided", "properties"});
    if (const auto name = file.Find("shader")) {
        if (name->IsNull()) name->Fail("a material needs a shader");
        // Load starts a material as Lit, and a root file with a shader of its own must not keep
        // Lit's defaults.
        if (!file.Find("base")) properties.clear();
        SetShader(ReadAs<Asset<Shader>>(*name));
    }
    if (const auto mode = file.Find("blend")) blend = ReadAs<Blend>(*mode);
    if (const auto sides = file.Find("doubleSided")) isDoubleSided = sides->Bool();
    const std::optional<Json> values = file.Find("properties");
    if (!values) return;
    for (const Json::Member& member : values->Members()) {
        // Asks the shader and not the map, which may still hold properties of a base's shader.
        if (!shader->Defaults().contains(member.key))
            member.value.Fail("the shader \"" + shader->Name() + "\" has no such property");
        std::visit([&](auto& value) { ReadValue(value, member.value); }, Property(member.key));
    }
}

MaterialProperty& Material::Property(std::string_view name) {
    const auto found = properties.find(name);
    return found == properties.end() ? properties[std::string{name}] : found->second;
}

// An existing slot is kept, so setting the offset leaves the texture and scale; a value of another
// type is replaced by an empty slot.
TextureSlot& Material::Slot(std::string_view name) {
    MaterialProperty& property = Property(name);
    if (!std::holds_alternative<TextureSlot>(property)) property = TextureSlot{};
    return std::get<TextureSlot>(property);
}

}  // namespace engine
