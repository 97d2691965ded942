#pragma once

#include "framework/events/base_event_manager.h"

namespace economy {

// A flying coin has reached the counter.
struct OnCoinFlyingToTargetComplete : IEventParameterBase {};

// A burst of coins that pop up and fly into the coin counter, on real time.
class CoinSpawnerEffect : public Component {
public:
    static void Describe(Fields<CoinSpawnerEffect>& fields);

    Ref<Object> target;
    Callback OnFirstCoinMovedToTarget;

    // `onFinish` runs `duration` seconds after the coins set off.
    void Show(float duration, Callback onFinish = nullptr);

private:
    void Awake() override;

    void Fly();
    void OnArrival(bool isFirst);

    Ref<Object> coinParent;
    std::vector<Ref<Object>> coinGroups;
    std::vector<Vec3> restingPlaces;  // by coin
};

}  // namespace economy
