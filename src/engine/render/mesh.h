#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/assets.h"

namespace engine {

// Triangles with a normal and a texture coordinate for each vertex. For a triangle a, b, c the front is the
// side that Cross(b - a, c - a) points to.
class Mesh {
public:
    static Asset<Mesh> Load(const std::string& path);

    Mesh() = default;
    Mesh(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
         std::vector<std::uint32_t> triangles);

    const std::vector<Vec3>& Positions() const { return positions; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    // Three vertex indices each.
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    const Bounds& LocalBounds() const { return bounds; }

    // The indices that a renderer's material of that number draws. A mesh that isn't divided is one part, and
    // materials beyond the last part draw that part again, over it.
    std::span<const std::uint32_t> Part(int index) const;
    // Divides the mesh: where in Triangles() the second and each later part starts.
    void SetPartStarts(std::vector<size_t> starts);

    int PartCount() const { return static_cast<int>(partStarts.size()) + 1; }

    // One for each vertex.
    void SetUvs(std::vector<Vec2> newUvs);

    // A simpler mesh of the same size and parts, to draw in this one's place from `beyond` metres on; it may
    // have a stand-in of its own for farther off. It is forgotten when this mesh changes.
    void SetDistant(Asset<const Mesh> mesh, float beyond);
    // This mesh or the stand-in for an eye that far from it, drawn at that scale.
    const Mesh& ForDistance(float distance, float scale) const;
    // What casts this mesh's shadow: its simplest stand-in. A soft shadow shows only a blurred outline,
    // which the simplest mesh draws as well at any distance.
    const Mesh& ForShadow() const;

    // Differs between any two states of any two meshes, unless one is an unchanged copy of the other.
    std::uint64_t Version() const { return version; }

private:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    std::vector<size_t> partStarts;
    Bounds bounds;
    std::uint64_t version = 0;
    Asset<const Mesh> distant;
    float distantBeyond = 0;
};

}  // namespace engine
