#pragma once

#include "framework/prelude.h"

namespace gameplay {

// A developer's aid: a release of the right mouse button plays one straight swipe up the screen. It belongs
// in developers' scenes only.
class GestureSimulator : public Component {
public:
    static void Describe(Fields<GestureSimulator>& fields) {
        fields.Add("markerWidth", &GestureSimulator::markerWidth);
    }

    // Fits the hub's two-finger event, to start a swipe from there.
    void TwoTouchEnd(Vec3 position, float distance);

private:
    void Start() override { BuildTouches(); }
    void Update() override;

    void BuildTouches();
    void BeginSwipe();

    int markerWidth = 80;
    std::vector<Vec3> touches;
    size_t currentTouchIdx = 0;
    bool simulate = false;
};

// Names for scenes to carry; they do nothing.
class GameSimulator : public Component {};
class GameSimulatorTriggerStartRec : public Component {};
class GameSimulatorTriggerStopRec : public Component {};

}  // namespace gameplay
