#include "engine/render/mesh.h"

namespace engine {
namespace {

std::uint64_t lastVersion = 0;

}  // namespace

Mesh::Mesh(std::vector<Vec3> newPositions, std::vector<Vec3> newNormals, std::vector<Vec2> newUvs,
           std::vector<std::uint32_t> newTriangles)
    : positions(std::move(newPositions)),
      normals(std::move(newNormals)),
      uvs(std::move(newUvs)),
      triangles(std::move(newTriangles)),
      version(++lastVersion) {
    const bool isConsistent =
        normals.size() == positions.size() && uvs.size() == positions.size() && triangles.size() % 3 == 0 &&
        std::ranges::all_of(triangles, [&](size_t index) { return index < positions.size(); });
    if (!isConsistent) throw std::invalid_argument{"the lists of a mesh don't match"};
    if (!positions.empty()) bounds.center = positions.front();
    for (const Vec3& position : positions) bounds.Encapsulate(position);
}

void Mesh::SetUvs(std::vector<Vec2> newUvs) {
    if (newUvs.size() != positions.size())
        throw std::invalid_argument{"a mesh needs one coordinate per vertex"};
    if (newUvs == uvs) return;
    uvs = std::move(newUvs);
    version = ++lastVersion;
}

}  // namespace engine
