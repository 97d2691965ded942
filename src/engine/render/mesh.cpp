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
    // Starts the box at a vertex, so that it doesn't take in a centre that lies outside the mesh.
    if (!positions.empty()) bounds.center = positions.front();
    for (const Vec3& position : positions) bounds.Encapsulate(position);
}

// With starts 6 and 12 in 18 indices, part 1 is indices 6 to 11 and part 2 is 12 to 17; a request
// for part 5 is cut down to part 2.
std::span<const std::uint32_t> Mesh::Part(int index) const {
    const size_t part = std::min<size_t>(index, partStarts.size());
    const size_t start = part == 0 ? 0 : partStarts[part - 1];
    const size_t end = part == partStarts.size() ? triangles.size() : partStarts[part];
    return std::span{triangles}.subspan(start, end - start);
}

void Mesh::SetPartStarts(std::vector<size_t> starts) {
    const auto fits = [&](size_t start) { return start % 3 == 0 && start <= triangles.size(); };
    if (!std::ranges::is_sorted(starts) || !std::ranges::all_of(starts, fits))
        throw std::invalid_argument{"the parts of a mesh must start at triangles, in order"};
    partStarts = std::move(starts);
    version = ++lastVersion;
    distant.reset();
}

void Mesh::SetUvs(std::vector<Vec2> newUvs) {
    if (newUvs.size() != positions.size())
        throw std::invalid_argument{"a mesh needs one coordinate per vertex"};
    if (newUvs == uvs) return;
    uvs = std::move(newUvs);
    version = ++lastVersion;
    distant.reset();
}

void Mesh::SetDistant(Asset<const Mesh> mesh, float beyond) {
    if (mesh && mesh->PartCount() != PartCount())
        throw std::invalid_argument{"a mesh's distant stand-in must have as many parts"};
    distant = std::move(mesh);
    distantBeyond = beyond;
}

const Mesh& Mesh::ForDistance(float distance, float scale) const {
    return distant && distance > distantBeyond * scale ? distant->ForDistance(distance, scale) : *this;
}

const Mesh& Mesh::ForShadow() const {
    return distant ? distant->ForShadow() : *this;
}

}  // namespace engine
