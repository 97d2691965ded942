// One light with shadows, and the sky's ambient. Matt surfaces are lit at their vertices.
#include "surface.glsl"

uniform sampler2D _PaintTex;
uniform vec4 _PaintTex_Placement;
uniform vec4 _PaintColor;
uniform vec4 _Emission;
uniform float _Saturation;
uniform float _Gloss;
uniform float _Metallic;

varying vec2 paintUv;
varying vec4 lighting;  // the ambient, and how squarely the light falls
varying vec3 shadowPoint;
varying vec3 worldNormal;
varying vec3 fromEye;

#ifdef VERTEX
uniform mat3 normalMatrix;

void main() {
    vec3 world = PlaceVertex();
    worldNormal = normalize(normalMatrix * normal);
    fromEye = world - eye.xyz;
    paintUv = uv * _PaintTex_Placement.xy + _PaintTex_Placement.zw;
    float facing = dot(worldNormal, toLight.xyz);
    lighting = vec4(mix(ambientBelow.rgb, ambientAbove.rgb, worldNormal.y * 0.5 + 0.5) + _Emission.rgb, facing);
#ifdef RECEIVES_SHADOWS
    // Looking up from a little above the surface keeps it from shading itself; more so where the light grazes it.
    float lift = fogAndShadow.z * (0.4 + 2.1 * sqrt(max(1.0 - facing * facing, 0.0)));
    shadowPoint = (worldToShadow * vec4(world + worldNormal * lift, 1.0)).xyz;
#endif
}
#else
uniform highp sampler2DShadow shadowMap;

float Sunlight() {
#ifndef RECEIVES_SHADOWS
    return 1.0;
#else
    // Each filtered look weighs the comparisons of the four nearest texels. One alone shows the texels as saw
    // teeth along a shadow's edge; two, half a texel either way along a diagonal, soften them at half the
    // cost of the four looks that would hide them wholly.
    vec3 apart = vec3(0.5, 0.5, 0.0) * fogAndShadow.w;
    float open = (texture(shadowMap, shadowPoint + apart) + texture(shadowMap, shadowPoint - apart)) * 0.5;
    vec3 offCenter = abs(shadowPoint - 0.5);
    float inside = clamp((0.5 - max(max(offCenter.x, offCenter.y), offCenter.z)) * 10.0, 0.0, 1.0);
    return 1.0 - (1.0 - open) * inside * toLight.w;
#endif
}

void main() {
    vec4 surface = SurfaceColor();
#ifdef USES_PaintTex
    vec4 paint = texture(_PaintTex, paintUv) * vec4(_PaintColor.rgb, 1.0) * _PaintColor.a;
    surface = surface * (1.0 - paint.a) + paint;
#endif
    vec3 albedo = mix(vec3(dot(surface.rgb, vec3(0.299, 0.587, 0.114))), surface.rgb, _Saturation);
    float facing = clamp(lighting.a, 0.0, 1.0);
    float sunlight = Sunlight();
    vec3 shaded = albedo * (lighting.rgb + lightColor.rgb * (facing * (2.0 - facing) * sunlight));

#ifdef USES_Gloss
    vec3 across = normalize(worldNormal);
    vec3 ray = normalize(fromEye);
    vec3 mirrored = reflect(ray, across);
    float rim = 1.0 - abs(dot(ray, across));
    vec3 tint = mix(vec3(surface.a), albedo * 1.25, _Metallic);
    shaded = mix(shaded, SkyAt(mirrored.y) * tint, _Gloss * (0.04 + 0.3 * _Metallic + 0.55 * rim * rim * rim));
    // A sharp spot within a broad sheen.
    float miss = 1.0 - dot(mirrored, toLight.xyz);
    float spot = max(1.0 - miss * (3.0 + 60.0 * _Gloss * _Gloss), 0.0);
    float sheen = max(1.0 - miss * 1.6, 0.0);
    shaded += (lightColor.rgb + 0.45) * (_Gloss * sunlight * (spot * spot * 1.8 * _Gloss + sheen * sheen * 0.16));
#endif
    result = Fogged(vec4(shaded, surface.a));
}
#endif
