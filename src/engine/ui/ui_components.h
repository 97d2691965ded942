#pragma once

namespace engine {

// Lets files name the interface's component classes, and has the renderer draw them.
void RegisterUiComponents();

}  // namespace engine
