// What the shaders of the world share. A shader's file holds both stages: VERTEX is defined for the first, and
// USES_Name for each texture that is set and each switch that isn't 0.

layout(std140) uniform ViewUniforms {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;
    vec4 toLight;  // w: the shadows' strength
    vec4 lightColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 skyColor;
    vec4 horizonColor;
    vec4 seaColor;
    vec4 fogAndShadow;  // where the fog starts, 1 / its depth, a shadow texel in the world and in the map
};

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 color;
uniform mat4 localToWorld;
#else
out vec4 result;
#endif
