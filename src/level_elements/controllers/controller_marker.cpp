/*
 * Puts a marker where its owner's box stands and ties its life to that box. Each rebuild either
 * destroys the marker because the owner's box is gone, or lines up its own box and then runs the
 * common frame.
 */
#include "level_elements/controllers/controller_marker.h"

namespace level_elements {

void ControllerMarker::Describe(Fields<ControllerMarker>& fields) {
    fields.Inherit<ControllerGeneric>();
    fields.Add("platformRC", &ControllerMarker::platformRC);
}

Object& ControllerMarker::Place(const Template& markerTemplate, const RemoteControl& ownerBox) {
    if (!markerTemplate)
        throw MissingReference{ownerBox.controller->Path() + " has no template for its marker"};
    Object& marker = *markerTemplate.Instantiate(ownerBox.object.Position(), ownerBox.object.Rotation());
    marker.SetName(markerTemplate.Root().Name());
    return marker;
}

void ControllerMarker::Rebuild() {
    if (!platformRC) return object.DestroyNow();
    SetupRemoteControl();
    // The rotation and scale have to be copied before the base's frame, which reads the sizes from
    // this box.
    if (MimicsOwner() && IsRemoteControlActive()) {
        remoteControl->object.SetRotation(platformRC->object.Rotation());
        remoteControl->object.SetLocalScale(platformRC->object.LocalScale());
    }
    ControllerGeneric::Rebuild();
}

}  // namespace level_elements
