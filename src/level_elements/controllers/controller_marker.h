#pragma once

#include "engine/scene/template.h"
#include "level_elements/controllers/controller_generic.h"

namespace level_elements {

// Marks a place for another element, such as the end of a platform's run, and goes when that one's box does.
class ControllerMarker : public ControllerGeneric {
public:
    static void Describe(Fields<ControllerMarker>& fields);

    // A marker with a box of its own, where `ownerBox` is. Throws when the template holds no T.
    template <class T>
    static Ref<T> Create(const Template& markerTemplate, RemoteControl& ownerBox) {
        T& marker = *Place(markerTemplate, ownerBox).Get<T>();
        marker.platformRC = ownerBox;
        marker.SetupRemoteControl();
        return marker;
    }

    // The box of the element that it belongs to.
    Ref<RemoteControl> platformRC;

    void Rebuild() override;

protected:
    void EquipBox(RemoteControl& box) override { box.destroyable = box.duplicable = false; }
    // Whether its box turns and grows with the owner's.
    virtual bool MimicsOwner() const { return true; }

private:
    static Object& Place(const Template& markerTemplate, const RemoteControl& ownerBox);
};

}  // namespace level_elements
