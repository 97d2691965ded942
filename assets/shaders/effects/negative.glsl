#include "effects/full_screen.glsl"

uniform float _Strength;

vec4 Shade(vec4 pixel) {
    return vec4(mix(pixel.rgb, pixel.a - pixel.rgb, _Strength), pixel.a);
}
