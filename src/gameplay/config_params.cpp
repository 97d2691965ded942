/*
 * Puts the ball and camera tuning in force at start and stores it when the application pauses or a
 * panel row is pressed. The values are static, so physics and camera code read them without an
 * instance, and a press in the panel takes effect at the next read.
 */
#include "gameplay/config_params.h"

#include "engine/ui/immediate_gui.h"
#include "framework/user_prefs.h"

namespace gameplay {

// Saved values are read back only for torquePower, gesturePower and the three switches, each
// falling back to its present value. The rest start from the numbers here, whatever was saved.
void ConfigParams::Start() {
    ballMass = 5;
    camDistance = 4;
    camAngleVertical = 20;
    forcePower = 3.5f;
    torquePower = UserPrefs::getFloat("torquePower", torquePower);
    forcePowerAir = 0.4f;
    torquePowerAir = 0.3f;
    gesturePower = UserPrefs::getFloat("gesturePower", gesturePower);
    applyTorque = UserPrefs::getBool("applyTorque", applyTorque);
    applyForce = UserPrefs::getBool("applyForce", applyForce);
    applyGesturePower = UserPrefs::getBool("applyGesturePower", applyGesturePower);
    gravity = -9.81f;
    ballDrag = 0.1f;
}

void ConfigParams::OnApplicationPause(bool paused) {
    if (paused) SaveValues();
}

// Writes the same thirteen values that Start sets. swipeForce, touchSensitivity and the slippery
// pair are not stored.
void ConfigParams::SaveValues() {
    UserPrefs::setFloat("ballMass", ballMass);
    UserPrefs::setFloat("camDistance", camDistance);
    UserPrefs::setFloat("camAngleVertical", camAngleVertical);
    UserPrefs::setFloat("forcePower", forcePower);
    UserPrefs::setFloat("torquePower", torquePower);
    UserPrefs::setFloat("forcePowerAir", forcePowerAir);
    UserPrefs::setFloat("torquePowerAir", torquePowerAir);
    UserPrefs::setFloat("gesturePower", gesturePower);
    UserPrefs::setBool("applyTorque", applyTorque);
    UserPrefs::setBool("applyForce", applyForce);
    UserPrefs::setBool("applyGesturePower", applyGesturePower);
    UserPrefs::setFloat("gravity", gravity);
    UserPrefs::setFloat("ballDrag", ballDrag);
}

void ConfigParams::FloatControls(float x, float y, const std::string& label, float currentValue, float step,
                                 float& target) {
    ImmediateGui::Label({x, y, 100, 40}, label, {{1, 0.5f}});
    const bool less = ImmediateGui::Button({x + 100, y, 40, 40}, "-");
    ImmediateGui::Label({x + 140, y, 60, 40}, fmt::format("{:.2f}", currentValue));
    const bool more = ImmediateGui::Button({x + 200, y, 40, 40}, "+");
    // The two presses count as 1 or 0: with a value of 1 and a step of 0.1, "+" gives 1.1, "-"
    // gives 0.9 and both together give 1. The target is written on every call, and before
    // SaveValues, which reads the static members.
    target = currentValue + step * (more - less);
    if (less || more) SaveValues();
}

void ConfigParams::BoolControls(float x, float y, const std::string& label, bool currentValue, bool& target) {
    const bool isPressed = ImmediateGui::Button({x, y, 180, 20}, label + (currentValue ? "True" : "False"));
    // Unequal means flipped: true with a press gives false, and without one it stays true.
    target = currentValue != isPressed;
    if (isPressed) SaveValues();
}

}  // namespace gameplay
