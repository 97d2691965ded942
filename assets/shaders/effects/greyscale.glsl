#include "effects/full_screen.glsl"

uniform float _Strength;

vec4 Shade(vec4 pixel) {
    return vec4(mix(pixel.rgb, vec3(Brightness(pixel)), _Strength), pixel.a);
}
