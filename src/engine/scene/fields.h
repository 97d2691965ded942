#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/json.h"

namespace engine {

class Object;
struct FieldReading;

// Finds the objects that a file's references name, as seen from the object whose fields are being read.
struct ReadContext {
    Object* holder = nullptr;
    Object* fileRoot = nullptr;

    // "." is the holder and ".." its parent. A name means the nearest object so called: below the holder,
    // else at or below each of its ancestors within the file. "/" continues to a direct child.
    Object& Resolve(std::string_view path, const Json& place) const;
};

// The copies made so far by a cloning, by their originals.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

// A field's value as tools see it.
struct FieldValue {
    using List = std::vector<FieldValue>;
    using Record = std::vector<FieldReading>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Entity>, List, Record> value;
};

struct FieldReading {
    std::string_view name;
    FieldValue value;
};

// How fields of one type are read, cloned and shown. field_types.h has the types that can be fields.
template <class T>
struct FieldTraits;

// The same with the type erased.
struct FieldType {
    void (*read)(void* field, const Json& json, const ReadContext& context);
    void (*copy)(void* field, const void* original, const CloneMap& clones);
    FieldValue (*inspect)(const void* field);
};

template <class T>
inline constexpr FieldType kFieldType{
    [](void* field, const Json& json, const ReadContext& context) {
        FieldTraits<T>::Read(*static_cast<T*>(field), json, context);
    },
    [](void* field, const void* original, const CloneMap& clones) {
        FieldTraits<T>::Copy(*static_cast<T*>(field), *static_cast<const T*>(original), clones);
    },
    [](const void* field) { return FieldTraits<T>::Inspect(*static_cast<const T*>(field)); },
};

// The declared fields and handlers of one instance.
struct FieldList {
    struct Field {
        std::string_view name;
        void* address;
        const FieldType* type;
    };
    struct Handler {
        std::string_view name;
        Callback call;
    };

    // Sets the fields that a JSON object names; an unknown name is an error.
    void Read(const Json& json, const ReadContext& context) const;
    void CopyFrom(const FieldList& original, const CloneMap& clones) const;
    FieldValue::Record Inspect() const;
    // Empty when there is none of that name.
    Callback FindHandler(std::string_view name) const;

    std::vector<Field> fields;
    std::vector<Handler> handlers;
};

// A component or record lists its designer-set fields once, for loading, cloning and inspection alike:
//
//     static void Describe(Fields<MenuShop>& fields) {
//         fields.Inherit<BaseDialog>();
//         fields.Add("buttonBack", &MenuShop::buttonBack);
//         fields.Handler("OnClickBack", &MenuShop::OnClickBack);
//     }
//
// A class without a Describe of its own has the fields of its base.
template <class T>
class Fields {
public:
    Fields(T& instance, FieldList& list) : instance(instance), list(list) {}

    template <class Value, class Class>
    void Add(std::string_view name, Value Class::*member) {
        list.fields.push_back({name, &(instance.*member), &kFieldType<Value>});
    }

    // Lets a Binding or SendMessage reach a member function by name.
    template <class Method>
    void Handler(std::string_view name, Method method) {
        list.handlers.push_back({name, [target = &instance, method] { (target->*method)(); }});
    }

    template <class Base>
    void Inherit() {
        if constexpr (requires { &Base::Describe; }) Collect(&Base::Describe);
    }

private:
    template <class Declarer>
    void Collect(void (*describe)(Fields<Declarer>&)) {
        Fields<Declarer> fields{instance, list};
        describe(fields);
    }

    T& instance;
    FieldList& list;
};

template <class T>
FieldList FieldsOf(const T& instance) {
    FieldList list;
    Fields<T>{const_cast<T&>(instance), list}.template Inherit<T>();
    return list;
}

}  // namespace engine
