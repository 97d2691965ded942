/*
 * Builds one shipped element on an authoring stage: its template is placed, its remote control set
 * up and the control's box resized, after which frames run until the element has rebuilt itself.
 * Tests then change the box or its panel and call Settle before they look at the result.
 */
#pragma once

#include <fmt/format.h>

#include "app/components/components.h"
#include "engine/scene/authoring_stage.h"
#include "engine/scene/template.h"
#include "level_elements/controllers/controller_slope.h"
#include "support/engine_test.h"

namespace test {

// The shipped element templates on an authoring stage.
class AuthoringTest : public EngineTest {
protected:
    AuthoringTest() { app::RegisterGameComponents(); }

    // A slope's locks are opened, so that its box decides its angle. `keys` change the element's template.
    template <class T>
    T& Author(std::string_view name, Vec3 size, std::string_view keys = "") {
        // `keys` is inserted as bare JSON members without outer braces; an empty one would leave a
        // trailing comma, hence the two forms.
        const std::string json = keys.empty()
                                     ? fmt::format(R"({{"template": "elements/{}"}})", name)
                                     : fmt::format(R"({{"template": "elements/{}", {}}})", name, keys);
        T& controller = *Place(json)->template Get<T>();
        // BoxOf goes through remoteControl, so this has to come first.
        controller.SetupRemoteControl();
        if (const auto panel = BoxOf(controller).template Get<level_elements::PresetsSlope>())
            panel->lockLenght = false;
        Resize(controller, size);
        return controller;
    }
    void Resize(level_elements::ControllerGeneric& controller, Vec3 size) {
        BoxOf(controller).SetLocalScale(size);
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 6; ++i) stage.RunFrame();
    }
    static Object& BoxOf(const level_elements::ControllerGeneric& controller) {
        return controller.remoteControl->object;
    }

    AuthoringStage stage;
};

}  // namespace test
