#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace level_elements {

// Covers its object's top with bumps in a hexagonal pattern, in authoring mode only.
class BumpySurface : public Component {
public:
    static constexpr bool kRunsInAuthoring = true;

    static void Describe(Fields<BumpySurface>& fields);
    static void FreezeAllUnder(const Object& top);

    Template bumpTemplate;
    float bumpSize = 1;
    // Of a bump's centre over the top face.
    float bumpHeight = 0;
    float bumpDistace = 1;  // between neighbours
    // Turns the object's scale into the surface's size.
    Vec3 scaleFactor{1};

    // The bumps stay as they are for good.
    void FreezeBumps() { freeze = true; }
    void Refresh(bool forced);
    void SetBumps();
    void SetBumpsParent();

    // The pool: a layout reuses the bumps of the one before, in order.

    void InitBumps() { UnuseAllBumps(); }
    Ref<Object> NewBump();
    // Empty without a template.
    Ref<Object> CreateBump();
    void UnuseAllBumps() { usedCount = 0; }
    // Destroys the unused ones.
    void ClearBumpPool();

private:
    // Everything that the layout depends on.
    using Settings = std::array<float, 6>;

    void OnEnable() override { Refresh(true); }
    void Update() override { Refresh(false); }
    void OnDisable() override;

    bool IsLive() const;
    bool HasRoom() const { return surfaceWidth >= bumpSize && surfaceLenght >= bumpSize; }
    // Places a bump at (x, z) and at its mirror images.
    void PlaceMirrored(float x, float z);

    float surfaceHeight = 1, surfaceWidth = 1, surfaceLenght = 1;
    Settings oldSettings{1, 1, 1, 1, 0, 1};
    bool freeze = false;
    std::vector<Ref<Object>> bumps;
    size_t usedCount = 0;
    Ref<Object> bumpsParent;
};

}  // namespace level_elements
