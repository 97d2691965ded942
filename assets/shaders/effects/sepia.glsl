#include "effects/full_screen.glsl"

uniform float _Strength;

vec4 Shade(vec4 pixel) {
    return vec4(mix(pixel.rgb, Brightness(pixel) * vec3(1.15, 0.95, 0.72), _Strength), pixel.a);
}
