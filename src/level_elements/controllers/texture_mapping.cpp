/*
 * Edits a copy of a mesh's texture coordinates and hands it back in one call, either by a rule for
 * each vertex or by runs of vertex indices. MapSlab is such a rule, choosing by the way a face
 * points.
 */
#include "level_elements/controllers/texture_mapping.h"

#include "engine/render/mesh_renderer.h"

namespace level_elements {
namespace {

Mesh& OwnMeshOf(Object& piece) {
    return piece.Get<MeshRenderer>()->OwnMesh();
}

// The pattern "+-0" with a reach of 2 gives 2.5, -1.5 and 0.5.
float ValueAt(const UvPattern& pattern, size_t index) {
    const char sign = pattern.signs.at(index);
    return pattern.middle + (sign == '+' ? pattern.reach : sign == '-' ? -pattern.reach : 0);
}

}  // namespace

void MapVertices(Object& piece, const std::function<Vec2(const MeshVertex&)>& rule) {
    Mesh& mesh = OwnMeshOf(piece);
    std::vector<Vec2> uvs = mesh.Uvs();
    for (size_t i = 0; i < uvs.size(); ++i) uvs[i] = rule({mesh.Positions()[i], mesh.Normals()[i], uvs[i]});
    mesh.SetUvs(std::move(uvs));
}

// The length of `u` sets the run, so a shorter `v` throws. A throw leaves the mesh untouched, and
// later runs win where they overlap.
void MapRuns(Ref<Object> piece, std::initializer_list<UvRun> runs) {
    if (!piece) return;
    Mesh& mesh = OwnMeshOf(*piece);
    std::vector<Vec2> uvs = mesh.Uvs();
    for (const auto& [first, u, v] : runs) {
        for (size_t i = 0; i < u.signs.size(); ++i) uvs.at(first + i) = {ValueAt(u, i), ValueAt(v, i)};
    }
    mesh.SetUvs(std::move(uvs));
}

void MapSlab(Object& piece, const SlabMapping& mapping) {
    constexpr float kFacing = 0.1f;
    MapVertices(piece, [&](const MeshVertex& vertex) -> Vec2 {
        const auto& [position, normal, uv] = vertex;
        // Only the vertex's side counts: a width of 4 gives 0 and 1 on top.
        const float across = Sign(position.x) * mapping.width;
        const float along = Sign(position.z) * mapping.length;
        const float up = position.y > 0.1f ? 1 : 0;
        if (normal.y > kFacing || (mapping.mapsUnderside && normal.y < -kFacing))
            return {0.5f + across / 8, 0.5f + mapping.direction * along / 8};
        if (std::abs(normal.z) > kFacing) return {0.5f + Sign(normal.z) * across / 4, up};
        if (std::abs(normal.x) > kFacing) return {0.5f - along / 4, up};
        // An underside left unmapped keeps its coordinates.
        return uv;
    });
}

}  // namespace level_elements
