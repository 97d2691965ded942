/*
 * Issues the OpenGL draw calls for meshes and for geometry built anew each frame. Use must come
 * before any draw, as it picks the program into which the draws write their matrix, and the state
 * it sets stays until the next Use. Mesh buffers are kept by mesh version, so a mesh with a new
 * version gets new buffers while the old ones age out. Streamed geometry shares one set of
 * buffers, which each Stream overwrites.
 */
#include "engine/render/gl/device.h"

#include <cstddef>

#include "engine/core/time.h"
#include "engine/render/mesh_grid.h"

namespace engine::gl {
namespace {

// Counted in the game's frames, so that a mesh that is gone lets its buffers go as soon when frames are drawn
// only now and then, as by the driver or in a pause.
constexpr std::int64_t kFramesToKeepMesh = 120;

// As in shaders/view.glsl.
enum Attribute { kPosition, kUv, kNormal, kColor };

// Records the layout of the buffer now bound to GL_ARRAY_BUFFER in the bound vertex array, so both
// must be bound first. The offset is in bytes, passed as a pointer because the API asks for one.
void SetAttribute(Attribute attribute, int floats, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the buffer's whole storage. The binding of an index buffer belongs to the bound vertex
// array, so the right one must be bound before this is called with GL_ELEMENT_ARRAY_BUFFER.
template <class Values>
void Fill(GLenum target, BufferName& buffer, const Values& values, GLenum usage) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, std::span{values}.size_bytes(), values.data(), usage);
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Device::Device() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                     [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

void Device::BeginFrame() {
    statistics = {};
    const std::int64_t frame = Time::FrameCount();
    // Sweeping only now and then means that buffers can outstay the limit. With sweeps at frames
    // 120 and 240, a mesh last drawn in frame 10 is 110 frames old at the first and stays; it goes
    // at the second.
    if (frame - lastSweep < kFramesToKeepMesh) return;
    lastSweep = frame;
    std::erase_if(meshesByVersion,
                  [&](const auto& entry) { return frame - entry.second.lastFrame > kFramesToKeepMesh; });
}

void Device::SetView(const ViewUniforms& view) {
    // The struct's bytes are uploaded as they are, so its members must keep the order and layout
    // of the shader's block. Blocks use binding point 0 unless told otherwise.
    Fill(GL_UNIFORM_BUFFER, viewBuffer, std::span{&view, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer.Get());
}

void Device::Use(const Material& material, bool receivesShadows) {
    const auto key = std::pair{material.GetShader().File(), Program::DefinesOf(material, receivesShadows)};
    // A program is linked only when its key is new, so materials with the same file and defines
    // share one. The map's nodes don't move, which keeps the pointer to the program good as others
    // are added.
    const auto [found, isNew] = programs.try_emplace(key, key.first, key.second);
    program = &found->second;
    statistics.programsLinked += isNew;
    program->Use(material);
    const bool isOpaque = material.GetBlend() == Blend::Opaque;
    Switch(GL_BLEND, !isOpaque);
    // Colours are premultiplied, so one function serves: what is additive has no alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces don't write depth, so they can't hide what is drawn behind them later.
    glDepthMask(isOpaque);
    Switch(GL_CULL_FACE, !material.isDoubleSided);
}

void Device::DrawMesh(const Mesh& mesh, int part, const Mat4& localToWorld) {
    DrawIndices(mesh, mesh.Part(part), localToWorld);
}

void Device::DrawWholeMesh(const Mesh& mesh, const Mat4& localToWorld) {
    DrawIndices(mesh, mesh.Triangles(), localToWorld);
}

// A mirroring matrix, such as a scale of (-1, 1, 1), reverses the winding on screen, so the front
// face is switched with it; otherwise culling would remove the visible side.
void Device::DrawIndices(const Mesh& mesh, std::span<const std::uint32_t> indices, const Mat4& localToWorld) {
    if (indices.empty()) return;
    // In a left-handed space the front of a triangle runs clockwise.
    glFrontFace(Mirrors(localToWorld) ? GL_CCW : GL_CW);
    // The indices must lie within the mesh's own Triangles(), as the distance between the pointers
    // is the first index in the uploaded buffer. A part that starts at index 300 is drawn from
    // byte 1200.
    Draw(Uploaded(mesh), GL_TRIANGLES, indices.data() - mesh.Triangles().data(), indices.size(),
         localToWorld);
}

void Device::Stream(std::span<const StreamVertex> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(stream.layout.Get());
    Fill(GL_ARRAY_BUFFER, stream.vertices, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, stream.indices, indices, GL_STREAM_DRAW);
    SetAttribute(kPosition, 3, sizeof(StreamVertex), offsetof(StreamVertex, position));
    SetAttribute(kUv, 2, sizeof(StreamVertex), offsetof(StreamVertex, uv));
    SetAttribute(kColor, 4, sizeof(StreamVertex), offsetof(StreamVertex, color));
}

void Device::DrawStream(GLenum mode, size_t firstIndex, size_t indexCount, const Mat4& localToWorld) {
    // Use may have turned culling on, so it is turned off here, after it.
    glDisable(GL_CULL_FACE);
    Draw(stream, mode, firstIndex, indexCount, localToWorld);
}

void Device::HandOver() const {
    if (isSoftware) glFlush();
}

void Device::FillViewport() {
    glDisable(GL_CULL_FACE);
    // The vertex array has no attributes, so the shader must make the four corners itself.
    glBindVertexArray(noVertices.Get());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++statistics.drawCalls;
}

Device::Geometry& Device::Uploaded(const Mesh& mesh) {
    Geometry& geometry = meshesByVersion[mesh.Version()];
    geometry.lastFrame = Time::FrameCount();
    // False for a new entry, and also for one whose context has ended, so meshes are uploaded
    // again into a new context.
    if (geometry.layout.Exists()) return geometry;
    ++statistics.meshesUploaded;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec3 normal;
    };
    std::vector<Vertex> vertices;
    // Positions set the vertex count; the mesh must have at least as many uvs and normals.
    vertices.reserve(mesh.Positions().size());
    for (size_t index = 0; index < mesh.Positions().size(); ++index)
        vertices.push_back({mesh.Positions()[index], mesh.Uvs()[index], mesh.Normals()[index]});
    glBindVertexArray(geometry.layout.Get());
    Fill(GL_ARRAY_BUFFER, geometry.vertices, vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, mesh.Triangles(), GL_STATIC_DRAW);
    SetAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    // A mesh has no colours of its own.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    return geometry;
}

void Device::Draw(Geometry& geometry, GLenum mode, size_t firstIndex, size_t indexCount,
                  const Mat4& localToWorld) {
    program->SetLocalToWorld(localToWorld);
    glBindVertexArray(geometry.layout.Get());
    glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    // Lines and strips count as draw calls but not as triangles.
    if (mode == GL_TRIANGLES) statistics.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace engine::gl
