#include "effects/full_screen.glsl"

uniform float _Cont;    // 1 changes nothing
uniform float _Bright;  // 0 changes nothing

vec4 Shade(vec4 pixel) {
    return vec4((pixel.rgb - 0.5 * pixel.a) * _Cont + (0.5 + _Bright) * pixel.a, pixel.a);
}
