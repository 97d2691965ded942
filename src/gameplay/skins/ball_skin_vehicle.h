#pragma once

#include "framework/prelude.h"

namespace gameplay {

// A skin in which a smaller ball rides something. The skin as a whole spins about its forward axis like any
// other; this holds the vehicle upright and on course, and leaves the spin to the rider.
class BallSkinVehicle : public Component {
public:
    static void Describe(Fields<BallSkinVehicle>& fields) {
        fields.Add("body", &BallSkinVehicle::body);
        fields.Add("rider", &BallSkinVehicle::rider);
    }

private:
    void LateUpdate() override;

    Ref<Object> body;
    Ref<Object> rider;
};

}  // namespace gameplay
