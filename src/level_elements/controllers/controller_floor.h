/*
 * Describes a floor by width and length alone, with its height fixed at floorHeight; the remote
 * control's box supplies both sizes, and Setup derives those of the pieces.
 */
#pragma once

#include "level_elements/controllers/controller_generic.h"

namespace level_elements {

// A level slab, with a strip along each edge if its template has all four.
class ControllerFloor : public ConvertingController {
public:
    static void Describe(Fields<ControllerFloor>& fields);

    float length = 1, width = 1;

    void Setup() override;
    void SetupUVs() override;
    void PrepareForGame() override;
    void SetNames() override { cub->SetName(GroundName("FloorBlock")); }

private:
    Vec3 BoxSize() const override { return {width, floorHeight, length}; }
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override { RaiseTo(kSmallestSize, length, width); }
    void ResizeBox(RemoteControl& box) override { ResizeSlabBox(box); }
    // Only the block is made static, not the strips or the collider.
    std::vector<Ref<Object>> StaticPieces() const override { return {cub}; }

    // The block.
    Ref<Object> cub;
    Ref<Object> cubMarginLeft, cubMarginRight, cubMarginForward, cubMarginBack;
    // May be empty. Setup scales it over block and strips together, once all four strips are
    // there.
    Ref<Object> theCollider;
    float marginLateralWidth = 0.1f, marginForwardWidth = 0.1f;
};

}  // namespace level_elements
