/*
 * Turns text such as "Shop.OnBuy" into a component reference and a handler name. Both are checked
 * while the file is read, but the handler is looked up by name again at each call.
 */
#include "engine/scene/binding.h"

#include <fmt/format.h>

#include "engine/scene/object.h"

namespace engine {
namespace {

// Compares class records by address, so a component of a derived class doesn't match. An unknown
// class name arrives as null, equals no record and ends in null too.
Component* FindUpwards(Object& start, const ComponentClass* componentClass) {
    for (Object* object = &start; object; object = object->Parent().Get()) {
        for (const auto& component : object->Components()) {
            if (&component->Class() == componentClass) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

void Binding::operator()() const {
    if (target) target->DeclaredFields().FindHandler(handler)();
}

void FieldTraits<Binding>::Read(Binding& value, const Json& json, const ReadContext& context) {
    value = {};
    if (json.IsNull()) return;
    const std::vector<std::string> parts = Split(json.Text(), ":");
    const std::vector<std::string> names = Split(parts.back(), ".");
    if (parts.size() > 2 || names.size() != 2)
        json.Fail("expected \"Class.Handler\" or \"Object:Class.Handler\"");

    // Without an object part the search starts at the holder; with one it starts at the named
    // object and still climbs its ancestors.
    Object& start = context.Resolve(parts.size() == 2 ? parts.front() : ".", json);
    value.target = FindUpwards(start, ComponentClasses::Find(names[0]));
    value.handler = names[1];
    if (!value.target) json.Fail(fmt::format("there is no {} on or above \"{}\"", names[0], start.Name()));
    if (!value.target->DeclaredFields().FindHandler(value.handler)) {
        json.Fail(fmt::format("{} declares no handler {}", names[0], value.handler));
    }
}

void FieldTraits<Binding>::Copy(Binding& value, const Binding& original, const CloneMap& clones) {
    value.handler = original.handler;
    FieldTraits<Ref<Component>>::Copy(value.target, original.target, clones);
}

}  // namespace engine
