/*
 * Static entry points that pass calls on to the touch view and the record control of the one
 * instance.
 */
#include "gameplay/recording/tutorial_interface.h"

#include "framework/singletons.h"
#include "gameplay/recording/tutorial_record_control.h"
#include "gameplay/recording/tutorial_touch_view.h"

namespace gameplay {

void TutorialInterface::Describe(Fields<TutorialInterface>& fields) {
    fields.Add("touchView", &TutorialInterface::touchView);
    fields.Add("recordControl", &TutorialInterface::recordControl);
}

// Start calls this. The functions below test instance without searching for it, so they have no
// effect until it is set.
Ref<TutorialInterface> TutorialInterface::GetInstance() {
    return FindInstance(instance, "Tutorial Canvas");
}

void TutorialInterface::ShowSwipe(Vec2 start, Vec2 end, float duration, bool showHand) {
    if (instance) instance->touchView->ShowSwipe(start, end, duration, showHand);
}

void TutorialInterface::SetActive(bool active, bool showControls, bool refreshRecord) {
    if (!instance) return;
    instance->touchView->object.SetActive(active);
    instance->recordControl->object.SetActive(active);
    // Has to follow the activation: if that enables the player, its OnEnable forgets the record,
    // and an earlier refresh would be lost.
    if (refreshRecord) instance->recordControl->RefreshRecording();
    instance->recordControl->ShowControls(showControls);
}

void TutorialInterface::Play() {
    if (instance) instance->recordControl->PlayFromResources();
}

void TutorialInterface::StopAll() {
    if (instance) instance->recordControl->StopAll();
}

}  // namespace gameplay
