/*
 * Keeps each billboard renderer in the shared running list from its enabling to its disabling.
 */
#include "engine/render/billboard_renderer.h"

#include "engine/render/running_list.h"

namespace engine {

void BillboardRenderer::OnEnable() {
    RunningList<BillboardRenderer>().push_back(this);
}

void BillboardRenderer::OnDisable() {
    std::erase(RunningList<BillboardRenderer>(), this);
}

}  // namespace engine
