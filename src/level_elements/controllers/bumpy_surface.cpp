/*
 * Keeps a layer of bumps on top of an object while its level is being authored. Refresh runs on
 * enabling and on each update, measures the surface, poses a container and calls SetBumps when the
 * layout has to change. SetBumps goes through the pool from its start and ends by destroying what
 * is left over, so usedCount marks the border between used and spare bumps.
 */
#include "level_elements/controllers/bumpy_surface.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/behaviours/lifetime.h"

namespace level_elements {

void BumpySurface::Describe(Fields<BumpySurface>& fields) {
    fields.Add("bumpTemplate", &BumpySurface::bumpTemplate);
    fields.Add("bumpSize", &BumpySurface::bumpSize);
    fields.Add("bumpHeight", &BumpySurface::bumpHeight);
    fields.Add("bumpDistace", &BumpySurface::bumpDistace);
    fields.Add("scaleFactor", &BumpySurface::scaleFactor);
    fields.Add("freeze", &BumpySurface::freeze);
    fields.Add("bumps", &BumpySurface::bumps);
    fields.Add("bumpsParent", &BumpySurface::bumpsParent);
}

void BumpySurface::FreezeAllUnder(const Object& top) {
    for (const Ref<BumpySurface>& surface : top.GetAllInChildren<BumpySurface>()) surface->FreezeBumps();
}

// A frozen surface ignores OnDisable too, so its bumps stay when the component goes.
bool BumpySurface::IsLive() const {
    return World::IsAuthoring() && !freeze;
}

void BumpySurface::OnDisable() {
    if (!IsLive()) return;
    UnuseAllBumps();
    ClearBumpPool();
}

void BumpySurface::Refresh(bool forced) {
    if (!IsLive()) return;
    if (!bumpTemplate) return Log::Info("!!! BumpySurface: the bump template was not found");

    const Vec3 size = object.LocalScale() * scaleFactor;
    surfaceWidth = size.x;
    surfaceHeight = size.y;
    surfaceLenght = size.z;
    // Read before SetBumpsParent can create the container: a container that was missing needs a
    // new layout even with equal settings.
    const bool hadContainer = static_cast<bool>(bumpsParent);
    if (HasRoom()) {
        SetBumpsParent();
        // A sibling of the object, not a child, so the object's scale doesn't stretch the bumps.
        if (bumpsParent->Parent() != object.Parent()) bumpsParent->SetParent(object.Parent());
        bumpsParent->SetPose(object.Position(), object.Rotation());
    }
    const Settings settings{size.x, size.y, size.z, bumpSize, bumpHeight, bumpDistace};
    // The exchange stands first because || stops at the first true operand, and the new settings
    // must be stored even when forced.
    if (std::exchange(oldSettings, settings) != settings || forced || !hadContainer) SetBumps();
}

void BumpySurface::SetBumpsParent() {
    if (bumpsParent) return;
    bumpsParent = Object::Create(object.Name() + " - BUMPS");
    bumpsParent->Add<DestroyIfNoChildren>();
}

void BumpySurface::SetBumps() {
    InitBumps();
    // Without a distance between them there would be no end of bumps.
    if (HasRoom() && bumpDistace > 0) {
        // Rows lie sqrt(3)/2 of the distance apart and odd ones shift by half a distance, so the
        // neighbours are equally far away. Only the quarter from 0 up is counted: a 10 by 10
        // surface with size 1 and distance 1 has reach 4.5, lastRow 5 and five columns in either
        // kind of row.
        const float rowPitch = bumpDistace * 0.8660254f;
        const float reach = (surfaceWidth - bumpSize) / 2;
        const int lastRow = static_cast<int>((surfaceLenght - bumpSize) / 2 / rowPitch);
        const int evenCount = static_cast<int>(reach / bumpDistace) + 1;
        const int oddCount = static_cast<int>((reach - bumpDistace / 2) / bumpDistace) + 1;
        for (int row = 0; row <= lastRow; ++row) {
            const bool isOdd = row % 2 == 1;
            for (int column = 0; column < (isOdd ? oddCount : evenCount); ++column)
                PlaceMirrored((column + (isOdd ? 0.5f : 0)) * bumpDistace, row * rowPitch);
        }
    }
    ClearBumpPool();
}

void BumpySurface::PlaceMirrored(float x, float z) {
    for (const Vec2& side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        // A coordinate of 0 is its own mirror image; without this test (0, 0) would get four bumps
        // instead of one.
        if ((side.x < 0 && x == 0) || (side.y < 0 && z == 0)) continue;
        const Ref<Object> bump = NewBump();
        if (!bump) return;
        bump->SetLocalScale(Vec3{bumpSize});
        bump->SetLocalPosition({side.x * x, surfaceHeight / 2 + bumpHeight, side.y * z});
    }
}

Ref<Object> BumpySurface::NewBump() {
    if (usedCount == bumps.size()) bumps.emplace_back();
    Ref<Object>& slot = bumps[usedCount++];
    if (!slot) slot = CreateBump();
    return slot;
}

Ref<Object> BumpySurface::CreateBump() {
    if (!bumpTemplate) return {};
    SetBumpsParent();
    const Ref<Object> bump = bumpTemplate.Instantiate(bumpsParent);
    bump->SetName("bump");
    bump->SetLocalEulerAngles({-90, 6 * Random().RangeInt(0, 60), 0});
    return bump;
}

void BumpySurface::ClearBumpPool() {
    for (; bumps.size() > usedCount; bumps.pop_back()) {
        if (bumps.back()) bumps.back()->DestroyNow();
    }
}

}  // namespace level_elements
