// The colour, main texture and fog of a surface. Colours are premultiplied by their alpha.
#include "view.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_Placement;
uniform float _Fog;
uniform vec2 blend;  // x is 1 for an opaque material, y for an additive one

varying vec2 mainUv;
varying vec4 fog;  // the colour to fade into, and how far: from 0 to 1, but not yet clamped

// Roughly what the sky shows at that height of a direction.
vec3 SkyAt(float height) {
    return mix(horizonColor.rgb, height > 0.0 ? skyColor.rgb : seaColor.rgb, min(abs(height) * 4.0, 1.0));
}

#ifdef VERTEX
// Answers the position in the world.
vec3 PlaceVertex() {
    vec4 world = localToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    mainUv = uv * _MainTex_Placement.xy + _MainTex_Placement.zw;
    vec3 ray = world.xyz - eye.xyz;
    // Distance isn't linear along a long floor that passes the eye, but the depth is.
    float away = max(gl_Position.w, mix(gl_Position.w, length(ray), smoothstep(0.0, 30.0, gl_Position.w)));
    fog = vec4(SkyAt(ray.y / max(length(ray), 30.0)), (away * _Fog - fogAndShadow.x) * fogAndShadow.y);
    return world.xyz;
}
#else
vec4 SurfaceColor() {
    float alpha = max(_Color.a, blend.x);
    vec4 surface = vec4(_Color.rgb * alpha, alpha);
#ifdef USES_MainTex
    // On an opaque surface, the holes in a texture show the plain colour.
    vec4 texel = texture(_MainTex, mainUv);
    surface *= texel + (1.0 - texel.a) * blend.x;
#endif
    return surface;
}

vec4 Fogged(vec4 surface) {
    float depth = clamp(fog.a, 0.0, 1.0);
    float alpha = surface.a * (1.0 - blend.y);
    return vec4(mix(surface.rgb, fog.rgb * alpha, depth * (2.0 - depth)), alpha);
}
#endif
