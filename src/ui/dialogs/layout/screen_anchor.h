#pragma once

#include "engine/core/geometry.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/prelude.h"
#include "ui/dialogs/layout/alignment.h"

namespace ui {

// Pins an object in the world to a point that is measured from the screen's edges.
class ScreenAnchor : public Component {
public:
    // Fractions of the screen, or multiples of the object's size on it.
    enum class OffsetUnits { ScreenUnits, SpriteUnits };

    static constexpr bool kRunsInAuthoring = true;
    static void Describe(Fields<ScreenAnchor>& fields);

    void UpdateScreenSize();
    void UpdatePosition();
    Vec3 GetSpritePosition(HAlign h_align, OffsetUnits h_units, float h_offset, VAlign v_align,
                           OffsetUnits v_units, float v_offset) const;
    Bounds GetSpriteBounds() const;
    float WorldToScreenSize(float size) const { return ScreenDistance({}, {size, 0, 0}); }
    float ScreenToWorldSize(float size) const { return Distance(Project({}), Project({size, 0})); }

    // Places the object again in the next frame.
    bool doUpdate = true;

private:
    void Start() override { sprite = object.Get<Renderer>(); }
    void Update() override;
    float ScreenDistance(Vec3 from, Vec3 to) const;
    Vec3 Project(Vec2 pixel) const;

    Ref<Camera> camera;
    HAlign H_align{};
    float H_offset = 0;
    OffsetUnits H_units{};
    VAlign V_align{};
    float V_offset = 0;
    OffsetUnits V_units{};
    Ref<Renderer> sprite;
    float spriteScreenWidth = 0, spriteScreenHeight = 0;  // pixels
    // When set, it stands in for the object in measuring.
    Ref<BoxCollider> referenceCollider;
    Plane projPlane;
    bool firstUpdate = true;
};

}  // namespace ui
