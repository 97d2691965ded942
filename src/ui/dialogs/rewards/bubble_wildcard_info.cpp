/*
 * Fades out at the next touch after a pause of 0.2 real seconds. respondsToTouch tells OnClose
 * whether the touch listener was added and has to be removed.
 */
#include "ui/dialogs/rewards/bubble_wildcard_info.h"

#include "framework/events/global_event_manager.h"

namespace ui {

void BubbleWildcardInfo::OnOpen() {
    respondsToTouch = false;
    StartRoutine(ListenAfterPause());
}

Routine BubbleWildcardInfo::ListenAfterPause() {
    // The touch that opened it mustn't close it.
    co_await RealSeconds{0.2};
    GlobalEventManager::OneTouchBeginEvent.Add(this, &BubbleWildcardInfo::OnTouchBegin);
    respondsToTouch = true;
}

void BubbleWildcardInfo::OnClose() {
    // Closing during the pause must also end the routine, or it would add a listener afterwards.
    StopAllRoutines();
    if (respondsToTouch) GlobalEventManager::OneTouchBeginEvent.RemoveAll(this);
}

}  // namespace ui
