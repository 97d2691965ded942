/*
 * Gives a moving platform its two end markers, its timing and its behaviour. The panel creates the
 * markers, and Push links them to the controller's travel data along with the timing. Drive then
 * turns the linked markers into offsets for the slab's PlatformMobile, so it needs both links in
 * place. CopyTravel repeats another platform's layout, keeping the new platform tied to its own
 * start marker.
 */
#include "level_elements/controllers/platform_travel.h"

#include "level_elements/behaviours/platform_mobile.h"

namespace level_elements {

void PlatformTiming::Describe(Fields<PlatformTiming>& fields) {
    fields.Add("startDelay", &PlatformTiming::startDelay);
    fields.Add("speed", &PlatformTiming::speed);
    fields.Add("pause", &PlatformTiming::pause);
}

void PlatformTravel::Describe(Fields<PlatformTravel>& fields) {
    fields.Inherit<PlatformTiming>();
    fields.Add("controllerStartTemplate", &PlatformTravel::controllerStartTemplate);
    fields.Add("controllerFinishTemplate", &PlatformTravel::controllerFinishTemplate);
    fields.Add("start", &PlatformTravel::start);
    fields.Add("finish", &PlatformTravel::finish);
}

void PlatformTravel::CreateMarkers(PlatformTravelPanel& panel, RemoteControl& box) const {
    panel.SetupControllerStart(controllerStartTemplate);
    panel.SetupControllerFinish(controllerFinishTemplate);

    const Vec3 oneLength = kForward * box.object.LocalScale().z;
    // The start goes first because the platform and the finish are both aligned to its box. A
    // platform 4 long at z = 10 puts the start at z = 6.
    panel.SetPositionControllerStart(box.object.Position() - oneLength);
    const Ref<RemoteControl> startBox = panel.controllerStart->remoteControl;
    constexpr std::array kAhead{BoxAlignment::Center, BoxAlignment::RightIn, BoxAlignment::RightOut};
    box.AlignTo(startBox, {kAhead, {}});
    // The finish uses the platform's own alignment plus one length, which puts it that much
    // further along.
    panel.controllerFinish->remoteControl->AlignTo(startBox, {kAhead, oneLength});
}

PlatformMobile& PlatformTravel::Drive(Object& slab, const Object& controller) const {
    // Either missing marker stops the platform here, before the slab is touched. The message names
    // the one that is missing, or the start if both are.
    if (!start || !finish)
        throw MissingReference{
            fmt::format("{} has no {} marker", controller.Path(), start ? "finish" : "start")};
    PlatformMobile& platform = *slab.Add<PlatformMobile>();
    // The ends are kept relative to the controller, as differences of world positions: a
    // controller at x = 10 with its start at x = 4 gives an offset of -6.
    platform.startPositionOffset = start->Position() - controller.Position();
    platform.finishPositionOffset = finish->Position() - controller.Position();
    platform.delay = startDelay;
    platform.speed = speed;
    platform.pause = pause;
    return platform;
}

void PlatformTravelPanel::Describe(Fields<PlatformTravelPanel>& fields) {
    fields.Inherit<PlatformTiming>();
    fields.Add("controllerStart", &PlatformTravelPanel::controllerStart);
    fields.Add("controllerFinish", &PlatformTravelPanel::controllerFinish);
}

void PlatformTravelPanel::SetupControllerStart(const Template& marker) {
    controllerStart = ControllerMarker::Create<ControllerMarker>(marker, PlatformBox());
}

void PlatformTravelPanel::SetupControllerFinish(const Template& marker) {
    controllerFinish = ControllerMarker::Create<ControllerMarker>(marker, PlatformBox());
}

void PlatformTravelPanel::SetPositionControllerStart(Vec3 position) const {
    // Before the marker has been created there is nothing to move, and the call does nothing.
    if (controllerStart) controllerStart->remoteControl->SetPosition(position);
}

void PlatformTravelPanel::SetPositionControllerFinish(Vec3 position) const {
    if (controllerFinish) controllerFinish->remoteControl->SetPosition(position);
}

void PlatformTravelPanel::Push(PlatformTravel& travel) {
    travel.Timing() = Timing();
    // The timing is overwritten on each push, but a marker is linked only where the link is still
    // empty, so an existing link is kept.
    if (!travel.start && controllerStart) travel.start = controllerStart->object;
    if (!travel.finish && controllerFinish) travel.finish = controllerFinish->object;
}

void PlatformTravelPanel::CopyTravel(const PlatformTravelPanel& source) {
    // Both panels must already have their two markers, as they are dereferenced without a check.
    RemoteControl& startBox = *controllerStart->remoteControl;
    const RemoteControl& sourceStart = *source.controllerStart->remoteControl;
    // What was placed against the source's start marker is placed against this one's.
    const auto copy = [&](RemoteControl& box, const RemoteControl& original) {
        const bool followsStart = original.placementParent.Get() == &sourceStart;
        box.SetPosition(original.object.Position());
        // Without the swap, this platform would be attached to the source's start marker. Any
        // other placement parent is shared with the source.
        box.AlignTo(followsStart ? Ref{startBox} : original.placementParent, original.GetAlignment());
    };
    // The start is laid out first, since the platform and the finish may be aligned to it and need
    // it in its final place.
    copy(startBox, sourceStart);
    copy(PlatformBox(), source.PlatformBox());
    copy(*controllerFinish->remoteControl, *source.controllerFinish->remoteControl);
    // This takes only the PlatformTiming part of the source, so the panel keeps its own markers.
    Timing() = source;
}

}  // namespace level_elements
