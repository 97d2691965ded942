/*
 * Queues input as small closures and applies them in order at the start of a frame, to the state
 * that Input reads. A report that would hide a change already made in this frame answers false; it
 * then stays at the front and holds back all behind it, which keeps their order. Nothing here is
 * locked, so the feed, the frame loop and the readers must share a thread.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace engine {
namespace {

// Applies one report, or answers false when it has to wait for the next frame.
using Report = std::function<bool()>;

std::deque<Report> reports;
std::vector<Touch> touches;
Vec2 mousePosition;
std::array<Press, 2> buttons;
// Sized by Key::Space, which must stay the last key; at() throws for a value beyond it.
std::array<Press, static_cast<size_t>(Key::Space) + 1> keys;

Press& LeftButton() {
    return buttons[static_cast<size_t>(MouseButton::Left)];
}

bool HasChanged(const Press& press) {
    return press.began || press.ended;
}

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool Change(Press& press, bool isDown) {
    // Tested first, so that a repeat, such as a held key's, is used up and doesn't hold back the
    // queue.
    if (press.isHeld == isDown) return true;
    if (HasChanged(press)) return false;
    // In the order held, began, ended: going down gives true, true, false, and going up gives
    // false, false, true.
    press = {isDown, isDown, !isDown};
    return true;
}

bool ChangeFinger(int fingerId, TouchPhase phase, Vec2 position) {
    auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    if (touch != touches.end()) {
        // A finger that began or lifted in this frame takes no further report, so that readers get
        // to see that phase.
        if (touch->phase == TouchPhase::Began || IsLifted(*touch)) return false;
        // Moves within a frame add up: from x = 10 to 13 and then 18, the delta is 8.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = phase == TouchPhase::Began ? TouchPhase::Moved : phase;
    } else {
        // Moves and lifts of a finger not tracked are used up without effect, as for one turned
        // away below while multi-touch is off.
        if (phase != TouchPhase::Began) return true;
        // Waits until BeginFrame has removed the lifted finger. With multi-touch off, a quick
        // second tap would otherwise find the list occupied and be lost.
        if (std::ranges::any_of(touches, IsLifted)) return false;
        if (!Input::multiTouchEnabled && !touches.empty()) return true;
        touch = touches.insert(touches.end(), {fingerId, phase, position, {}});
    }
    if (touch == touches.begin()) {
        mousePosition = position;
        Change(LeftButton(), !IsLifted(*touch));
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}

Vec2 Input::MousePosition() {
    return mousePosition;
}

Press Input::Mouse(MouseButton button) {
    return buttons.at(static_cast<size_t>(button));
}

Press Input::Keyboard(Key key) {
    return keys.at(static_cast<size_t>(key));
}

void InputFeed::MouseMoved(Vec2 position) {
    reports.push_back([position] {
        // The frame of a press or release sees the place where it happened.
        if (HasChanged(LeftButton())) return false;
        mousePosition = position;
        return true;
    });
}

void InputFeed::MouseChanged(MouseButton button, bool isDown) {
    reports.push_back([=] { return Change(buttons.at(static_cast<size_t>(button)), isDown); });
}

void InputFeed::KeyChanged(Key key, bool isDown) {
    reports.push_back([=] { return Change(keys.at(static_cast<size_t>(key)), isDown); });
}

void InputFeed::FingerChanged(int fingerId, TouchPhase phase, Vec2 position) {
    reports.push_back([=] { return ChangeFinger(fingerId, phase, position); });
}

void InputFeed::ReleaseAll() {
    // Pending reports go first, so that no queued press follows the releases. Those are only
    // queued here and take effect at the next BeginFrame.
    reports.clear();
    for (const Touch& touch : touches) FingerChanged(touch.fingerId, TouchPhase::Canceled, touch.position);
    // Changes nothing if the button is up already, as when the first finger's cancel has just
    // released it.
    MouseChanged(MouseButton::Left, false);
    MouseChanged(MouseButton::Right, false);
    // Keys are dropped without a release, which would read as a tap on the back key.
    keys = {};
}

// Last frame's changes must be cleared before reports are applied, since they are what makes a
// report wait. A key's press, release and press queued together thus take three frames.
void InputFeed::BeginFrame() {
    for (Press& press : buttons) press = {press.isHeld};
    for (Press& press : keys) press = {press.isHeld};
    // A lifted finger has been readable for one whole frame by now.
    std::erase_if(touches, IsLifted);
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
    while (!reports.empty() && reports.front()()) reports.pop_front();
}

}  // namespace engine
