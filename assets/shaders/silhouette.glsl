// One flat colour: for the shadow map, which takes only the depth, and for cameras that draw outlines.
#include "view.glsl"

uniform vec4 _Color;

void main() {
#ifdef VERTEX
    gl_Position = worldToClip * (localToWorld * vec4(position, 1.0));
#else
    result = vec4(_Color.rgb * _Color.a, _Color.a);
#endif
}
