// The sky's panorama, just short of the far plane. Its matrix leads straight to the screen.
#include "view.glsl"

uniform sampler2D _MainTex;  // the brightness
uniform sampler2D _TintTex;  // blue's and red's differences from it, at half the size
varying vec2 mainUv;

void main() {
#ifdef VERTEX
    vec4 clip = localToWorld * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999 - 0.0000001, clip.w);
    mainUv = uv;
#else
    float light = texture(_MainTex, mainUv).r;
    vec2 tint = texture(_TintTex, mainUv).rg - 128.0 / 255.0;
    result = vec4(light + vec3(1.402 * tint.y, -0.344136 * tint.x - 0.714136 * tint.y, 1.772 * tint.x), 1.0);
#endif
}
