/*
 * Registers the drawing layer's component classes in one call; a new class has to join this list
 * before files can name it.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sky.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentClasses::Register<Camera, Light, Sky, MeshRenderer, ParticleSystem>();
}

}  // namespace engine
