/*
 * Collects vertices and triangles, reshapes them in place, and turns them into a Mesh. Triangles
 * refer to vertices by index, so whatever adds or replaces vertices has to keep the indices in
 * step. AddTriangle winds a triangle to agree with its normals, and Transform and TurnInsideOut
 * keep the two in agreement. Build works on copies, so the builder can be used further.
 */
#include "engine/render/shapes/mesh_builder.h"

namespace engine {
namespace {

// Of a triangle's height to its length: below it, the corners are in line but for rounding.
constexpr float kThinnestTriangle = 1e-5f;

// From -1 to 1, and the same for the same arguments.
float Noise(Vec3 position, int seed) {
    auto hash = static_cast<std::uint32_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding gives places that differ by mere rounding errors nearly always the same noise.
        // The + 1 keeps zero coordinates with seed 0 from leaving the hash at 0.
        hash = (hash + static_cast<std::uint32_t>(RoundToInt(position[axis] * 997)) + 1) * 0x9E3779B1u;
        hash = (hash ^ (hash >> 15)) * 0x85EBCA6Bu;
        hash ^= hash >> 13;
    }
    // The upper 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

}  // namespace

MeshBuilder::Index MeshBuilder::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return VertexCount() - 1;
}

void MeshBuilder::AddTriangle(Index a, Index b, Index c) {
    const Vec3 facing = AreaNormal({{a, b, c}});
    const float squaredLength = std::max(SquaredLength(vertices[b].position - vertices[a].position),
                                         SquaredLength(vertices[c].position - vertices[a].position));
    // The cross product's length is length times height, so dividing by the squared length gives
    // their ratio. Corners that coincide give 0 and are dropped as well, so a grid may close to a
    // point.
    if (Length(facing) <= kThinnestTriangle * squaredLength) return;
    // Callers needn't mind the order of corners, but the vertices must have their normals by now.
    if (Dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    triangles.push_back({{a, b, c}});
}

void MeshBuilder::AddGrid(size_t columns, size_t rows,
                          const std::function<Vertex(size_t column, size_t row)>& vertexAt) {
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const Index corner = Add(vertexAt(column, row));
            // From the second row and column on, a vertex closes the cell behind it. With 3
            // columns, vertex 4 has 1 below it and makes the triangles 0, 1, 4 and 0, 4, 3. This
            // counts on consecutive indices, so vertexAt must not add vertices itself.
            if (row == 0 || column == 0) continue;
            const Index below = corner - static_cast<Index>(columns);
            AddTriangle(below - 1, below, corner);
            AddTriangle(below - 1, corner, corner - 1);
        }
    }
}

void MeshBuilder::Append(const MeshBuilder& other) {
    for (Triangle triangle : other.triangles) {
        // The vertices are appended only after this loop, since VertexCount must still be the old
        // count: with 4 vertices present, index 2 becomes 6.
        for (Index& corner : triangle.corners) corner += VertexCount();
        triangles.push_back(triangle);
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void MeshBuilder::Transform(const Mat4& matrix) {
    const glm::mat3 linear{matrix};
    // The inverse transpose keeps normals upright on their surfaces under uneven scale; it needs a
    // matrix that can be inverted.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4{vertex.position, 1};
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
    // A mirroring matrix flips the winding but not the side the normals are on.
    if (glm::determinant(linear) < 0) ReverseWinding();
}

void MeshBuilder::TransformUvs(Vec2 scale, float angle, Vec2 offset) {
    const Quat turn = AngleAxis(angle, kForward);
    // Scaled first, then turned about the uv origin, then moved.
    for (Vertex& vertex : vertices) vertex.uv = Vec2{turn * Vec3{vertex.uv * scale, 0}} + offset;
}

void MeshBuilder::ProjectUvs() {
    for (auto& [position, normal, uv] : vertices) {
        const Vec3 weight = glm::abs(normal);
        // Projects along the normal's largest axis, with y winning ties: a normal along x takes
        // its uv from z and y.
        if (weight.y >= std::max(weight.x, weight.z)) {
            uv = {position.x, position.z};
        } else {
            uv = {weight.x > weight.z ? position.z : position.x, position.y};
        }
    }
}

void MeshBuilder::Roughen(Vec3 amount, int seed) {
    for (Vertex& vertex : vertices) {
        // All three axes take their noise from the old place, so vertices that share a place but
        // not a normal move together and seams stay closed.
        const Vec3 place = vertex.position;
        for (int axis = 0; axis < 3; ++axis)
            vertex.position[axis] += amount[axis] * Noise(place, seed * 3 + axis);
    }
}

void MeshBuilder::Mitre(const Plane& plane) {
    for (Vertex& vertex : vertices) {
        const float beyond = Dot(vertex.position - plane.point, plane.normal);
        // Moving along z by d changes the distance by d * normal.z: 1 beyond with a normal.z of
        // 0.5 moves the vertex back by 2. The plane must not run parallel to z.
        if (beyond > 0) vertex.position.z -= beyond / plane.normal.z;
    }
}

void MeshBuilder::Facet() {
    std::vector<Vertex> separate;
    for (Triangle& triangle : triangles) {
        const Vec3 normal = glm::normalize(AreaNormal(triangle));
        for (Index& corner : triangle.corners) {
            // Corners are no longer shared, so that a flat normal can't leak into a neighbour: 12
            // triangles end up with 36 vertices.
            separate.push_back({vertices[corner].position, normal, vertices[corner].uv});
            corner = static_cast<Index>(separate.size() - 1);
        }
    }
    vertices = std::move(separate);
}

void MeshBuilder::TurnInsideOut() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding();
}

void MeshBuilder::AssignMaterial(int index, std::optional<Vec3> facing) {
    for (Triangle& triangle : triangles) {
        if (!facing || Angle(glm::normalize(AreaNormal(triangle)), *facing) < 60) triangle.material = index;
    }
}

Mesh MeshBuilder::Build() const {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    // Turning leaves crumbs where there should be zeros, and texture rules test components against zero.
    const auto clean = [](Vec3 v) { return glm::mix(v, Vec3{}, glm::lessThan(glm::abs(v), Vec3{1e-6f})); };
    for (const Vertex& vertex : vertices) {
        positions.push_back(clean(vertex.position));
        normals.push_back(clean(vertex.normal));
        uvs.push_back(vertex.uv);
    }

    std::vector<Triangle> byMaterial = triangles;
    std::ranges::stable_sort(byMaterial, {}, &Triangle::material);
    std::vector<Index> indices;
    std::vector<size_t> partStarts;
    for (const Triangle& triangle : byMaterial) {
        // Parts start where their material first appears, which relies on the sorting above. For
        // materials 0, 0, 2 the third triangle grows the list to {6, 6}: part 1 is empty and part
        // 2 starts at index 6. Part 0 starts at 0 and isn't listed.
        partStarts.resize(triangle.material, indices.size());
        indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    Mesh mesh{std::move(positions), std::move(normals), std::move(uvs), std::move(indices)};
    mesh.SetPartStarts(std::move(partStarts));
    return mesh;
}

Vec3 MeshBuilder::AreaNormal(const Triangle& triangle) const {
    const auto [a, b, c] = triangle.corners;
    // Its length is twice the triangle's area, so callers that need a direction normalise it.
    return Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
}

void MeshBuilder::ReverseWinding() {
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

}  // namespace engine
