#pragma once

#include "level_elements/controllers/remote_control.h"

namespace level_elements {

// A panel on a placement box. It starts with its controller's values, and from then on pushes its own into
// the controller after every authoring frame.
template <class Controller>
class Presets : public Component {
public:
    static constexpr bool kRunsInAuthoring = true;

    // Finds the controller and takes its values, the first time.
    void Init() {
        if (controller) return;
        const Ref<Object> steered = Box().controller;
        if (steered) controller = steered->template Get<Controller>();
        if (controller) TakeValues();
    }
    // Clamps the panel's values and pushes them.
    virtual void SetValues() {}

    void Refresh() {
        Init();
        if (controller) SetValues();
    }

protected:
    virtual void TakeValues() {}

    RemoteControl& Box() const { return *object.template Get<RemoteControl>(); }

    Ref<Controller> controller;

private:
    // A box doesn't live to see a LateUpdate in play.
    void LateUpdate() override { Refresh(); }
};

// A box's panel, ready to be read or written.
template <class Panel>
Panel& PanelOf(const RemoteControl& box) {
    Panel& panel = *box.object.Get<Panel>();
    panel.Init();
    return panel;
}

}  // namespace level_elements
