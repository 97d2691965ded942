#pragma once

#include "engine/scene/component.h"

namespace engine {

// A field that names a declared handler: "Class.Handler" on the holder or its nearest ancestor with such a
// component, or "Object:Class.Handler" on the named object.
class Binding {
public:
    // Does nothing when unbound, or when the component is gone.
    void operator()() const;

private:
    friend FieldTraits<Binding>;

    Ref<Component> target;
    std::string handler;
};

template <>
struct FieldTraits<Binding> {
    static void Read(Binding& value, const Json& json, const ReadContext& context);
    static void Copy(Binding& value, const Binding& original, const CloneMap& clones);
    static FieldValue Inspect(const Binding& value) { return {value.handler}; }
};

}  // namespace engine
