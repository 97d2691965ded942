#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/prelude.h"

namespace gameplay {

// How the camera turns: behind the ball's heading, along a trigger's forward axis, or never quite at rest.
enum class CameraHorizontalFollowMode { normal, fix, slow };

// A volume that changes how the camera follows while something is inside it.
class CameraViewTrigger : public Component, public ContactListener {
public:
    // Carries the view and the trigger's object.
    using CameraViewTriggerHandler = Event<CameraHorizontalFollowMode, Ref<Object>>;

    static inline CameraViewTriggerHandler CameraViewTriggerEnterEvent, CameraViewTriggerExitEvent;

    static void CameraViewTriggerEnter(CameraHorizontalFollowMode type, Ref<Object> trigger) {
        CameraViewTriggerEnterEvent(type, trigger);
    }
    static void CameraViewTriggerExit(CameraHorizontalFollowMode type, Ref<Object> trigger) {
        CameraViewTriggerExitEvent(type, trigger);
    }
    static void Describe(Fields<CameraViewTrigger>& fields);

    CameraHorizontalFollowMode cameraViewType = CameraHorizontalFollowMode::normal;

private:
    void Awake() override;
    void OnTriggerEnter(Collider&) override { CameraViewTriggerEnter(cameraViewType, object); }
    void OnTriggerExit(Collider&) override { CameraViewTriggerExit(cameraViewType, object); }
};

}  // namespace gameplay
