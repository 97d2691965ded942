#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace gameplay {

// A developer's choice of one level, to be played wherever the game would pick another.
class LevelOverride {
public:
    static void Set(Template level) { chosen = std::move(level); }
    static Template Or(const Template& usual) { return chosen ? Template{chosen.Path()} : usual; }

private:
    static inline Template chosen;
};

}  // namespace gameplay
