#pragma once

#include "framework/prelude.h"

namespace services {

// Loads one of the arena game's levels as that game does, and puts the recording panel over it.
class RecordingSample : public Component {
public:
    static void Describe(Fields<RecordingSample>& fields);

private:
    void Start() override { StartRoutine(LoadLevel()); }

    Routine LoadLevel();
    void PlayTutorial();

    int levelNumber = 1;
};

}  // namespace services
