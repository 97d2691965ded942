#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// A mesh under construction.
class MeshBuilder {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };
    using Index = std::uint32_t;

    Index Add(const Vertex& vertex);
    // Wound to face the way its vertices' normals do. A triangle without an area is left out.
    void AddTriangle(Index a, Index b, Index c);
    // A sheet of quads between `columns` by `rows` vertices.
    void AddGrid(size_t columns, size_t rows,
                 const std::function<Vertex(size_t column, size_t row)>& vertexAt);
    void Append(const MeshBuilder& other);

    // A mirroring matrix keeps the outside out.
    void Transform(const Mat4& matrix);
    void TransformUvs(Vec2 scale, float angle, Vec2 offset);
    // Lays the texture on from the axis nearest to each normal, once per unit.
    void ProjectUvs();
    // Moves each vertex by up to `amount` along each axis. Vertices in one place move together.
    void Roughen(Vec3 amount, int seed);
    // Slides the vertices that lie beyond the plane back onto it, along z. Their normals stay.
    void Mitre(const Plane& plane);
    // Gives each triangle vertices of its own, with its own normal.
    void Facet();
    void TurnInsideOut();
    // Chooses which of a renderer's materials draws the triangles: all, or those within 60 degrees of
    // `facing`.
    void AssignMaterial(int index, std::optional<Vec3> facing = {});

    Index VertexCount() const { return static_cast<Index>(vertices.size()); }
    Mesh Build() const;

private:
    struct Triangle {
        std::array<Index, 3> corners;
        int material = 0;
    };

    Vec3 AreaNormal(const Triangle& triangle) const;
    void ReverseWinding();

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

}  // namespace engine
