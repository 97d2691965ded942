// The interface, whose vertices are already on the screen.
#include "view.glsl"

uniform sampler2D _MainTex;
uniform float _Grey;
varying vec2 mainUv;
varying vec4 tint;

void main() {
#ifdef VERTEX
    gl_Position = vec4(position, 1.0);
    mainUv = uv;
    tint = vec4(color.rgb * color.a, color.a);
#else
    result = tint;
#ifdef USES_MainTex
    result *= texture(_MainTex, mainUv);
#endif
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), _Grey);
#endif
}
