#pragma once

#include "framework/singletons.h"

namespace gameplay {

// Paces ads and popups: each question counts one occasion, and is true at every Nth, N being a remote value.
class GameCounter : public Singleton<GameCounter> {
public:
    bool IsDeadOver();
    // For the start of a play.
    void ResetCounterDead();
    bool IsForceGoShop();
    bool IsThemeOverAd();
    static bool IsReadyToFreeBall();
    static bool IsReadyToShowPopupXmas();

private:
    int countDead = 0;
    int countForceGoShop = -2;
    int countChangeSkyBox = 0;
    static inline int ReadyToFreeBall = 0;
    static inline int ReadyToShowPopupXmas = 0;
};

}  // namespace gameplay
