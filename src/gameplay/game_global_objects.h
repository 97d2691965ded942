#pragma once

#include "framework/prelude.h"

namespace gameplay {

// Objects of the present level that the screens need.
struct GameGlobalObjects {
    static inline Ref<Object> FinishLine;
};

}  // namespace gameplay
