#pragma once

#include "engine/scene/component.h"

namespace engine {

// The ear: positional sounds are heard from the listener that was enabled last. Without one they sound as if
// they were close by.
class AudioListener : public Component {
public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
