#pragma once

#include <optional>
#include <string_view>

#include "framework/prelude.h"

namespace level_elements {

class RemoteControl;

// One element on the open authoring stage, handled as a designer would: by its placement box. An element
// without a controller is simply put in place.
class PlacedElement {
public:
    // `line` may change the template: "set" its controller's fields, and "with" anything else.
    PlacedElement(std::string_view element, const std::optional<Json>& line, Quat rotation, Object& level);

    Object& Root() const { return *root; }
    // The part that the ball meets.
    Ref<Object> Body() const;
    Vec3 Size() const;

    void SetSize(Vec3 size);
    void SetCenter(Vec3 center);
    // Its box follows the other's from now on.
    void AttachTo(const PlacedElement& parent);
    // Sends a moving platform from where it is to that far away. False when it is no such thing.
    bool SetTravel(Vec3 travel);

private:
    Ref<Object> root;
    Ref<RemoteControl> box;
};

}  // namespace level_elements
