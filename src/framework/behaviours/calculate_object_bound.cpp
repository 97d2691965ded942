#include "framework/behaviours/calculate_object_bound.h"

#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace framework {

Bounds CalculateObjectBound::GetBounds(const Object& root) {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        if (bounds) {
            bounds->Encapsulate(renderer->WorldBounds());
        } else {
            bounds = renderer->WorldBounds();
        }
    }
    return bounds.value_or(Bounds{});
}

void CalculateObjectBound::FitParent() const {
    const auto [center, size] = GetBounds(object);
    Log::Info("Center: ({}, {}, {}), Size: ({}, {}, {})", center.x, center.y, center.z, size.x, size.y,
              size.z);
}

void CalculateObjectBound::Update() {
    if (World::IsAuthoring()) DebugLines::AddWireBox(GetBounds(object), Color::White());
}

}  // namespace framework
