// A surface that takes no light, multiplied by the colours of its vertices where it has any.
#include "surface.glsl"

varying vec4 tint;

#ifdef VERTEX
void main() {
    PlaceVertex();
    tint = vec4(color.rgb * color.a, color.a);
}
#else
void main() {
    result = Fogged(SurfaceColor() * tint);
}
#endif
