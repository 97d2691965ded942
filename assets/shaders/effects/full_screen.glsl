// Covers the viewport with a picture. The file that includes this defines Shade.

uniform sampler2D _MainTex;
varying vec2 mainUv;

#ifdef VERTEX
void main() {
    mainUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(mainUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
out vec4 result;
vec4 Shade(vec4 pixel);

void main() {
    result = Shade(texture(_MainTex, mainUv));
}
#endif

float Brightness(vec4 pixel) {
    return dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
}
