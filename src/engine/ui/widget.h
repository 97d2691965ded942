#pragma once

#include "engine/ui/layout_rect.h"

namespace engine {

// A component of the interface: it occupies its object's rectangle, and may lay things out once a frame.
class Widget : public Component {
public:
    LayoutRect& GetLayoutRect() const;

    // Lays out every running widget. The frame loop does this after the late updates; call it to measure
    // the effect of a change sooner.
    static void ArrangeAll();

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Brings rectangles in line with the widget's fields. A widget without an override leaves the list at
    // its first call, and costs nothing after.
    virtual void Arrange() { arranges = false; }

    mutable Ref<LayoutRect> layoutRect;
    bool arranges = true;
};

}  // namespace engine
