// Finds the direction of an edge from a pixel's four neighbours, and blurs along it.
#include "effects/full_screen.glsl"

vec4 Shade(vec4 pixel) {
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 here = ivec2(mainUv * vec2(size));
    float n = Brightness(texelFetch(_MainTex, here + ivec2(0, 1), 0));
    float s = Brightness(texelFetch(_MainTex, here - ivec2(0, 1), 0));
    float e = Brightness(texelFetch(_MainTex, here + ivec2(1, 0), 0));
    float w = Brightness(texelFetch(_MainTex, here - ivec2(1, 0), 0));
    vec2 along = vec2(s - n, e - w);
    vec2 extent = abs(along);
    vec2 texel = 1.0 / vec2(size);
    along = clamp(along / (min(extent.x, extent.y) + 0.04), -3.0, 3.0) * texel * 0.3;
    return (texture(_MainTex, mainUv + along) + texture(_MainTex, mainUv - along)) * 0.5;
}
