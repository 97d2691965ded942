/*
 * Converts single field values between JSON and the form that tools inspect. The ReadValue and
 * InspectValue overloads are the leaves that FieldTraits falls back on once it has dealt with
 * enums, records and containers. ReadChoice and ReadReference hold the parts of enum and reference
 * reading that don't depend on the template type. Input that doesn't fit is reported through the
 * JSON value itself.
 */
#include "engine/scene/field_types.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(Vector& value, const Json& json) {
    // A lone number fills every component: 2 read as a Vec3 gives (2, 2, 2).
    if (json.IsNumber()) {
        value = Vector{json.Float()};
        return;
    }
    const std::vector<float> numbers = json.Floats(Vector::length());
    for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
}

template <class Vector>
FieldValue InspectVector(Vector value) {
    FieldValue::List numbers;
    for (int i = 0; i < Vector::length(); ++i) numbers.push_back(InspectValue(value[i]));
    return {std::move(numbers)};
}

Color ReadHexColor(const Json& json) {
    if (const std::optional<Color> color = Color::FromHex(json.Text())) return *color;
    json.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
}

Color ReadPaletteColor(const Json& name) {
    // Read at the first palette name and kept for the rest of the run, so later edits to the file
    // aren't seen.
    static const Json palette = AssetFiles::ReadJson("palette.json");
    if (const std::optional<Json> entry = palette.Find(name.Text())) return ReadHexColor(*entry);
    name.Fail(fmt::format("the palette has no colour \"{}\"", name.Text()));
}

}  // namespace

void ReadValue(bool& value, const Json& json) {
    value = json.Bool();
}
void ReadValue(int& value, const Json& json) {
    value = json.Int();
}
void ReadValue(std::int64_t& value, const Json& json) {
    value = json.Int64();
}
void ReadValue(float& value, const Json& json) {
    value = json.Float();
}
void ReadValue(double& value, const Json& json) {
    value = json.Double();
}
void ReadValue(std::string& value, const Json& json) {
    value = json.Text();
}
void ReadValue(Vec2& value, const Json& json) {
    ReadVector(value, json);
}
void ReadValue(Vec3& value, const Json& json) {
    ReadVector(value, json);
}
void ReadValue(Vec4& value, const Json& json) {
    ReadVector(value, json);
}
// Goes through Vec3, so a lone number sets all three angles: 90 means (90, 90, 90).
void ReadValue(Quat& value, const Json& json) {
    value = Euler(ReadAs<Vec3>(json));
}

// Text starting with '#' is parsed as hex and other text is looked up in the palette; anything
// else is read as four channels, so alpha can't be left out of a list.
void ReadValue(Color& value, const Json& json) {
    if (json.IsText()) {
        value = json.Text().starts_with('#') ? ReadHexColor(json) : ReadPaletteColor(json);
        return;
    }
    const std::vector<float> channels = json.Floats(4);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

FieldValue InspectValue(bool value) {
    return {value};
}
FieldValue InspectValue(int value) {
    return {std::int64_t{value}};
}
FieldValue InspectValue(std::int64_t value) {
    return {value};
}
// Floats come here too, by promotion to double, including the elements of vectors.
FieldValue InspectValue(double value) {
    return {value};
}
FieldValue InspectValue(const std::string& value) {
    return {value};
}
FieldValue InspectValue(Vec2 value) {
    return InspectVector(value);
}
FieldValue InspectValue(Vec3 value) {
    return InspectVector(value);
}
FieldValue InspectValue(Vec4 value) {
    return InspectVector(value);
}
// Shown as Euler angles, the same form that ReadValue takes.
FieldValue InspectValue(Quat value) {
    return InspectVector(ToEuler(value));
}
FieldValue InspectValue(Color value) {
    return InspectVector(Vec4{value.r, value.g, value.b, value.a});
}
FieldValue InspectValue(LayerMask value) {
    return {std::int64_t{value.bits}};
}

// Empty names mark gaps in an enum. They still count towards the index, so "Blue" in {"Red", "",
// "Blue"} gives 2, but they can't be chosen and are left out of the error. The caller adds the
// enum's first named value.
int ReadChoice(const Json& json, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, json.Text());
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> choices{names.begin(), names.end()};
    std::erase(choices, "");
    json.Fail(fmt::format("expected one of {}", fmt::join(choices, ", ")));
}

// Tries the object before its components, and the first component that fits wins. The caller casts
// the result to its own type without a further check, which relies on `fits` having passed.
Entity& ReadReference(const Json& json, const ReadContext& context, const std::type_info& type,
                      bool (*fits)(Entity*)) {
    Object& object = context.Resolve(json.Text(), json);
    if (fits(&object)) return object;
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        if (fits(component.Get())) return *component;
    }
    json.Fail(fmt::format("\"{}\" has no {}", object.Name(), TypeName(type)));
}

}  // namespace engine
