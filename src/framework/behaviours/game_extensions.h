#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/prelude.h"

namespace framework {

// Small operations on widgets.
class GameExtensions {
public:
    // Scrolls until the child is at the view's origin, on each axis on which the view scrolls.
    static void SnapTo(ScrollView& scrollView, const Object& child);
};

}  // namespace framework
