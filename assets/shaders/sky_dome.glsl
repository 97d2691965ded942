// The sky's panorama, just short of the far plane. Its matrix leads straight to the screen.
#include "view.glsl"

uniform sampler2D _MainTex;
varying vec2 mainUv;

void main() {
#ifdef VERTEX
    vec4 clip = localToWorld * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999 - 0.0000001, clip.w);
    mainUv = uv;
#else
    result = texture(_MainTex, mainUv);
#endif
}
