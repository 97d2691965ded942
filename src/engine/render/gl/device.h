#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace engine::gl {

// A vertex of what is built anew for each frame.
struct StreamVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

// What every draw call of a view shares: the block of the same name in shaders/view.glsl.
struct ViewUniforms {
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 toLight;  // w: the shadows' strength
    Color lightColor;
    Color ambientAbove;
    Color ambientBelow;
    Color skyColor;
    Color horizonColor;
    Color seaColor;
    Vec4 fogAndShadow;  // where the fog starts, 1 / its depth, a shadow texel in the world and in the map
};

// Draws triangles with materials, and keeps the programs and buffers that this takes.
class Device {
public:
    Graphics::Statistics statistics;

    Device();

    // Whether the processor does the drawing.
    bool IsSoftware() const { return isSoftware; }
    // Sets a software renderer to shade, on its other threads, what it has been handed so far: it starts
    // only when told to, when a draw reads what it drew, or at the swap.
    void HandOver() const;

    // Also frees the buffers of meshes that haven't been drawn for a while.
    void BeginFrame();
    void SetView(const ViewUniforms& view);
    // Sets the program, its values, the blending and the culling of back faces. What lies beyond the shadow
    // map is drawn by a program that doesn't look into it, unless it is rare there (Program::DefinesOf).
    void Use(const Material& material, bool receivesShadows = true);

    void DrawMesh(const Mesh& mesh, int part, const Mat4& localToWorld);
    // All of the mesh's parts in one call.
    void DrawWholeMesh(const Mesh& mesh, const Mat4& localToWorld);
    // Replaces the vertices and indices that DrawStream draws from.
    void Stream(std::span<const StreamVertex> vertices, std::span<const std::uint32_t> indices);
    void DrawStream(GLenum mode, size_t firstIndex, size_t indexCount, const Mat4& localToWorld = Mat4{1});
    // For the shaders that include full_screen.glsl.
    void FillViewport();

private:
    struct Geometry {
        VertexArrayName layout;
        BufferName vertices;
        BufferName indices;
        std::int64_t lastFrame = 0;  // of the game, drawn or not
    };

    Geometry& Uploaded(const Mesh& mesh);
    void DrawIndices(const Mesh& mesh, std::span<const std::uint32_t> indices, const Mat4& localToWorld);
    void Draw(Geometry& geometry, GLenum mode, size_t firstIndex, size_t indexCount,
              const Mat4& localToWorld);

    bool isSoftware;
    std::map<std::pair<std::string, std::string>, Program> programs;  // by file and defines
    const Program* program = nullptr;
    std::unordered_map<std::uint64_t, Geometry> meshesByVersion;
    Geometry stream;
    VertexArrayName noVertices;
    BufferName viewBuffer;
    std::int64_t lastSweep = 0;
};

}  // namespace engine::gl
