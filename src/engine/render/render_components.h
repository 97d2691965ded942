#pragma once

namespace engine {

// Lets files name the components of the drawing layer.
void RegisterRenderComponents();

}  // namespace engine
