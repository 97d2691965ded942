#pragma once

#include "level_elements/controllers/controller_marker.h"

// What the flat and the sloped moving platform have in common: two markers, and the timing between them.
namespace level_elements {

class PlatformMobile;
struct PlatformTravelPanel;

// When and how fast a platform moves.
struct PlatformTiming {
    static void Describe(Fields<PlatformTiming>& fields);

    float startDelay = 0;
    float speed = 1;
    float pause = 0;  // at each end

    PlatformTiming& Timing() { return *this; }
};

// The controller's share.
struct PlatformTravel : PlatformTiming {
    static void Describe(Fields<PlatformTravel>& fields);

    Template controllerStartTemplate, controllerFinishTemplate;
    // The markers, linked by the panel.
    Ref<Object> start, finish;

    // Makes the markers of a new platform: its start one length behind it, and its finish one ahead.
    void CreateMarkers(PlatformTravelPanel& panel, RemoteControl& box) const;
    // Gives the slab its behaviour. Throws when a marker is missing.
    PlatformMobile& Drive(Object& slab, const Object& controller) const;
};

// The panel's share.
struct PlatformTravelPanel : PlatformTiming {
    static void Describe(Fields<PlatformTravelPanel>& fields);

    Ref<ControllerMarker> controllerStart, controllerFinish;

    void SetupControllerStart(const Template& marker);
    void SetupControllerFinish(const Template& marker);
    void SetPositionControllerStart(Vec3 position) const;
    void SetPositionControllerFinish(Vec3 position) const;
    // Lays this platform and its markers out like another, and takes its timing.
    void CopyTravel(const PlatformTravelPanel& source);

protected:
    ~PlatformTravelPanel() = default;

    virtual RemoteControl& PlatformBox() const = 0;

    void Push(PlatformTravel& travel);
};

}  // namespace level_elements
