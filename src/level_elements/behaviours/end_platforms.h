#pragma once

#include "framework/prelude.h"

namespace level_elements {

// The platform that a level of the main game ends on. The next level is shown beyond it.
class PlatformFinish : public Component {
public:
    static void Describe(Fields<PlatformFinish>& fields);

    void SpawnNextLevel();

private:
    void Start() override;

    bool isSpawnNextLevel = true;
    Ref<Object> nextLevelParent;
};

// The platform that a level starts on. The next level's hides itself, so that its track joins the finish.
class PlatformStart : public Component {
    void Start() override;
};

// A name for levels to carry; it does nothing.
class ButtonActiveFinishDoor : public Component {};

}  // namespace level_elements
