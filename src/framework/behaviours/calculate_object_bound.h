#pragma once

#include "engine/core/geometry.h"
#include "framework/prelude.h"

namespace framework {

// Measures what is visible of an object, and outlines that in authoring mode.
class CalculateObjectBound : public Component {
public:
    static constexpr bool kRunsInAuthoring = true;

    static void Describe(Fields<CalculateObjectBound>& fields) {
        fields.Handler("FitParent", &CalculateObjectBound::FitParent);
    }

    // Around the enabled renderers at and below the object; an empty box at the origin without any.
    static Bounds GetBounds(const Object& root);
    // Logs its own object's box.
    void FitParent() const;

private:
    void Update() override;
};

}  // namespace framework
