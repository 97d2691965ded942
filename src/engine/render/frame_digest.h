#pragma once

#include <cstdint>

namespace engine {

// A fingerprint of what the next frame would show: the cameras' views, every change to a mesh renderer, the
// light, the sky, the particles and the interface. Frames with equal ones look alike, except where a
// material or an image effect was changed in place, which only a later, different frame shows. A window can
// leave such a frame undrawn. It costs what gathering the interface costs, and nothing in OpenGL.
std::uint64_t DigestFrame();

}  // namespace engine
