#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"

// The types that a field can have, and how each is written in a file:
//
//     bool, int, int64, float, double, string   as in JSON
//     Vec2, Vec3, Vec4                          a list of numbers, or one number for all
//     Quat                                      Euler angles
//     Color                                     "#rrggbb", "#rrggbbaa", [r, g, b, a] or a name of
//     palette.json an enum class                             the value's name Ref<Object>, Ref<SomeComponent>
//     the object's name or path (see ReadContext), or null Asset<T>, Template                        the
//     asset's path, or null a record with Describe                    an object of its fields a type with
//     `static T Read(const Json&)`  as that function reads it vector, optional, map from string         of
//     any of these
namespace engine {

class Component;

void ReadValue(bool& value, const Json& json);
void ReadValue(int& value, const Json& json);
void ReadValue(std::int64_t& value, const Json& json);
void ReadValue(float& value, const Json& json);
void ReadValue(double& value, const Json& json);
void ReadValue(std::string& value, const Json& json);
void ReadValue(Vec2& value, const Json& json);
void ReadValue(Vec3& value, const Json& json);
void ReadValue(Vec4& value, const Json& json);
void ReadValue(Quat& value, const Json& json);
void ReadValue(Color& value, const Json& json);

FieldValue InspectValue(bool value);
FieldValue InspectValue(int value);
FieldValue InspectValue(std::int64_t value);
FieldValue InspectValue(double value);
FieldValue InspectValue(const std::string& value);
FieldValue InspectValue(Vec2 value);
FieldValue InspectValue(Vec3 value);
FieldValue InspectValue(Vec4 value);
FieldValue InspectValue(Quat value);
FieldValue InspectValue(Color value);
FieldValue InspectValue(LayerMask value);

// The index of the name that `json` holds.
int ReadChoice(const Json& json, std::span<const std::string_view> names);
// The object that `json` names, or its first component, whichever `fits`.
Entity& ReadReference(const Json& json, const ReadContext& context, const std::type_info& type,
                      bool (*fits)(Entity*));

// Reads any field type outside a component.
template <class T>
T ReadAs(const Json& json, const ReadContext& context = {}) {
    T value{};
    FieldTraits<T>::Read(value, json, context);
    return value;
}

template <class T>
struct FieldTraits {
    static constexpr bool kIsRecord = requires { &T::Describe; };

    static void Read(T& value, const Json& json, const ReadContext& context) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadChoice(json, kEnumNames<T>) + kFirstNamedValue);
        } else if constexpr (requires { value = T::Read(json); }) {
            value = T::Read(json);
        } else if constexpr (kIsRecord) {
            FieldsOf(value).Read(json, context);
        } else {
            ReadValue(value, json);
        }
    }

    static void Copy(T& value, const T& original, const CloneMap& clones) {
        if constexpr (std::is_copy_assignable_v<T>) value = original;
        if constexpr (kIsRecord) FieldsOf(value).CopyFrom(FieldsOf(original), clones);
    }

    static FieldValue Inspect(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return InspectValue(std::string{EnumName(value)});
        } else if constexpr (kIsRecord) {
            return {FieldsOf(value).Inspect()};
        } else if constexpr (requires { InspectValue(value); }) {
            return InspectValue(value);
        } else {
            return {};
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const ReadContext& context) {
        const auto fits = [](Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; };
        value = json.IsNull() ? nullptr : static_cast<T*>(&ReadReference(json, context, typeid(T), fits));
    }
    static void Copy(Ref<T>& value, const Ref<T>& original, const CloneMap& clones) {
        const auto clone = clones.find(original.Get());
        value = clone == clones.end() ? original.Get() : static_cast<T*>(clone->second);
    }
    static FieldValue Inspect(const Ref<T>& value) { return {value.AsEntity()}; }
};

template <class T>
struct FieldTraits<Asset<T>> {
    static void Read(Asset<T>& value, const Json& json, const ReadContext&) {
        value = nullptr;
        if (json.IsNull()) return;
        const std::string& path = json.Text();
        try {
            value = Assets::Load<std::remove_const_t<T>>(path);
        } catch (const AssetError& error) {
            json.Fail(error.what());
        }
    }
    static void Copy(Asset<T>& value, const Asset<T>& original, const CloneMap&) { value = original; }
    static FieldValue Inspect(const Asset<T>& value) {
        return value ? InspectValue(Assets::PathOf(value.get())) : FieldValue{};
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        value.reset();
        if (!json.IsNull()) FieldTraits<T>::Read(value.emplace(), json, context);
    }
    static void Copy(std::optional<T>& value, const std::optional<T>& original, const CloneMap& clones) {
        value.reset();
        if (original) FieldTraits<T>::Copy(value.emplace(), *original, clones);
    }
    static FieldValue Inspect(const std::optional<T>& value) {
        return value ? FieldTraits<T>::Inspect(*value) : FieldValue{};
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& value, const Json& json, const ReadContext& context) {
        value.clear();
        for (const Json& item : json.Items()) FieldTraits<T>::Read(value.emplace_back(), item, context);
    }
    static void Copy(std::vector<T>& value, const std::vector<T>& original, const CloneMap& clones) {
        value.clear();
        for (const T& item : original) FieldTraits<T>::Copy(value.emplace_back(), item, clones);
    }
    static FieldValue Inspect(const std::vector<T>& value) {
        FieldValue::List items;
        for (const T& item : value) items.push_back(FieldTraits<T>::Inspect(item));
        return {std::move(items)};
    }
};

// A file that overrides a map adds to its entries.
template <class T, class Less>
struct FieldTraits<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& value, const Json& json, const ReadContext& context) {
        for (const auto& [key, item] : json.Members())
            FieldTraits<T>::Read(value[std::string{key}], item, context);
    }
    static void Copy(Map& value, const Map& original, const CloneMap& clones) {
        value.clear();
        for (const auto& [key, item] : original) FieldTraits<T>::Copy(value[key], item, clones);
    }
    static FieldValue Inspect(const Map& value) {
        FieldValue::Record entries;
        for (const auto& [key, item] : value) entries.push_back({key, FieldTraits<T>::Inspect(item)});
        return {std::move(entries)};
    }
};

}  // namespace engine
