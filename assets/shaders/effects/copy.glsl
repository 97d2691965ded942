#include "effects/full_screen.glsl"

vec4 Shade(vec4 pixel) {
    return pixel;
}
