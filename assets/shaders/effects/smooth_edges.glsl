// Finds the direction of an edge from a pixel's four neighbours, and blurs along it.
#include "effects/full_screen.glsl"

ivec2 size;
ivec2 here;

// A texel beside this one; the picture's edge repeats outwards.
vec4 Beside(ivec2 offset) {
    return texelFetch(_MainTex, clamp(here + offset, ivec2(0), size - 1), 0);
}

vec4 Shade(vec4 pixel) {
    size = textureSize(_MainTex, 0);
    here = ivec2(mainUv * vec2(size));
    vec4 c = texelFetch(_MainTex, here, 0);
    vec4 n = Beside(ivec2(0, 1));
    vec4 s = Beside(ivec2(0, -1));
    vec4 e = Beside(ivec2(1, 0));
    vec4 w = Beside(ivec2(-1, 0));
    // Brightness that changes up and down means an edge that runs across, so the step each way grows with
    // the change the other way.
    vec2 change = abs(vec2(Brightness(s) - Brightness(n), Brightness(e) - Brightness(w)));
    vec2 step = min(change / (min(change.x, change.y) + 0.04), 3.0) * 0.3;
    // The mean of two filtered looks, a step each way along the edge. The step is under a texel, so both
    // looks together reach only the neighbours in hand and a pair of opposite corners, taken here as the
    // neighbours' mean: weighing those is what the filtering would do, at a fraction of its cost on a
    // software renderer, and looking the corners up would cost two more fetches a pixel.
    vec4 sides = e + w;
    vec4 ends = n + s;
    return c * ((1.0 - step.x) * (1.0 - step.y)) + sides * (0.5 * step.x * (1.0 - step.y)) +
           ends * (0.5 * (1.0 - step.x) * step.y) + (sides + ends) * (0.25 * step.x * step.y);
}
