/*
 * Each frame turns the camera by the mouse's movement and then flies it along its keys, with a
 * run-up that builds while shift is held.
 */
#include "gameplay/camera/camera_free_move.h"

#include "engine/input/input.h"

namespace gameplay {
namespace {

float KeyAxis(Key negative, Key positive) {
    // Gives -1, 0 or 1, and holding both keys cancels out.
    return Input::Keyboard(positive).isHeld - Input::Keyboard(negative).isHeld;
}

}  // namespace

void CameraFreeMove::Describe(Fields<CameraFreeMove>& fields) {
    fields.Add("mainSpeed", &CameraFreeMove::mainSpeed);
    fields.Add("shiftAdd", &CameraFreeMove::shiftAdd);
    fields.Add("maxShift", &CameraFreeMove::maxShift);
    fields.Add("camSens", &CameraFreeMove::camSens);
}

void CameraFreeMove::Update() {
    Turn();
    Fly();
}

void CameraFreeMove::Turn() {
    const Vec2 turn = (Input::MousePosition() - lastMouse) * camSens;
    // Stored even when no button is held, so a new drag starts without a jump.
    lastMouse = Input::MousePosition();
    const Vec3 angles = object.EulerAngles();
    if (Input::Mouse().isHeld) object.SetEulerAngles({angles.x - turn.y, angles.y + turn.x, 0});
}

void CameraFreeMove::Fly() {
    Vec3 velocity{KeyAxis(Key::A, Key::D), 0, KeyAxis(Key::S, Key::W)};
    if (Input::Keyboard(Key::LeftShift).isHeld) {
        totalRun += Time::Delta();
        // With the default values, the limit of 1000 is reached after three seconds, when totalRun
        // is 4.
        velocity = glm::clamp(velocity * totalRun * shiftAdd, -maxShift, maxShift);
    } else {
        totalRun = Clamp(totalRun / 2, 1, 1000);
        velocity *= mainSpeed;
    }
    object.Translate(velocity * Time::Delta());
}

}  // namespace gameplay
