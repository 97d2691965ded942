#pragma once

#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace framework {

// Labels a button with its object's name.
class ButtonAutoText : public Component {
public:
    static constexpr bool kRunsInAuthoring = true;

private:
    void Start() override {
        if (const Ref<Text> label = object.GetInChildren<Text>()) label->text = object.Name();
    }
};

}  // namespace framework
