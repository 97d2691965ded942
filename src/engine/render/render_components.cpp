#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentClasses::Register<Camera, MeshRenderer>();
}

}  // namespace engine
