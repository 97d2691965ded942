#include "gameplay/config_params.h"

#include "framework/user_prefs.h"

namespace gameplay {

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

}  // namespace gameplay
