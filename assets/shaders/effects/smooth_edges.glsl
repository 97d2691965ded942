// Finds the direction of an edge from the four corners of a pixel, and blurs along it.
#include "effects/full_screen.glsl"

vec4 Shade(vec4 pixel) {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float a = Brightness(texture(_MainTex, mainUv + texel * vec2(-0.5, -0.5)));
    float b = Brightness(texture(_MainTex, mainUv + texel * vec2(0.5, -0.5)));
    float c = Brightness(texture(_MainTex, mainUv + texel * vec2(-0.5, 0.5)));
    float d = Brightness(texture(_MainTex, mainUv + texel * vec2(0.5, 0.5)));
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    vec2 size = abs(along);
    along = clamp(along / (min(size.x, size.y) + 0.02), -3.0, 3.0) * texel * 0.3;
    return (texture(_MainTex, mainUv + along) + texture(_MainTex, mainUv - along)) * 0.5;
}
