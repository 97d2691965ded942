/*
 * Turns mesh renderers into lists of items to draw, and merges those that stay still so that they
 * take fewer draw calls. Renderers start in a loose list, where Refresh counts down the frames
 * since their last change; Settle then moves them into the cell of space around their centre.
 * Collect builds a cell's merged meshes once it is in view, and NoteChange sends a changed
 * renderer back to the loose list. The Place in a renderer records its cell and index, which must
 * stay in step with the lists.
 */
#include "engine/render/mesh_grid.h"

#include <limits>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kCellSize = 20;
constexpr int kFramesToRest = 240;
// A bigger mesh is worth a draw call of its own, and its copies would waste memory.
constexpr size_t kLargestMergedMesh = 600;

bool CanMerge(const DrawItem& item) {
    return item.material->GetBlend() == Blend::Opaque && item.mesh->Positions().size() <= kLargestMergedMesh;
}

// The items' triangles as one mesh in world space, with only the vertices that they use: an item draws one
// part of its mesh, and the others' vertices would be kept and handed over for nothing.
Mesh Merge(const std::vector<DrawItem>& items) {
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::vector<std::uint32_t>> renumbered(items.size());
    std::uint32_t vertexCount = 0;
    size_t indexCount = 0;
    for (size_t at = 0; at < items.size(); ++at) {
        const std::span<const std::uint32_t> part = items[at].mesh->Part(items[at].part);
        renumbered[at].assign(items[at].mesh->Positions().size(), kUnused);
        for (const std::uint32_t index : part) {
            // Numbers run on across the items, in order of first use: if the first item uses 3
            // vertices, indices 7, 5, 7 of the next become 3, 4, 3.
            if (renumbered[at][index] == kUnused) renumbered[at][index] = vertexCount++;
        }
        indexCount += part.size();
    }

    std::vector<Vec3> positions(vertexCount), normals(vertexCount);
    std::vector<Vec2> uvs(vertexCount);
    std::vector<std::uint32_t> triangles;
    triangles.reserve(indexCount);
    for (size_t at = 0; at < items.size(); ++at) {
        const DrawItem& item = items[at];
        const Mesh& mesh = *item.mesh;
        const glm::mat3 turnNormal = NormalMatrix(item.localToWorld);
        for (size_t index = 0; index < renumbered[at].size(); ++index) {
            const std::uint32_t to = renumbered[at][index];
            if (to == kUnused) continue;
            positions[to] = item.localToWorld * Vec4{mesh.Positions()[index], 1};
            normals[to] = Normalized(turnNormal * mesh.Normals()[index]);
            uvs[to] = mesh.Uvs()[index];
        }
        const size_t start = triangles.size();
        for (const std::uint32_t index : mesh.Part(item.part)) triangles.push_back(renumbered[at][index]);
        // Mirroring turns the front of a triangle to the back. Reversing the item's whole run
        // turns it round again: a b c d e f becomes f e d c b a, still the same two triangles.
        if (Mirrors(item.localToWorld)) std::reverse(triangles.begin() + start, triangles.end());
    }
    return {std::move(positions), std::move(normals), std::move(uvs), std::move(triangles)};
}

}  // namespace

const Mesh& DrawItem::MeshAt(float distance) const {
    const float scale = std::max(
        {Length(Vec3{localToWorld[0]}), Length(Vec3{localToWorld[1]}), Length(Vec3{localToWorld[2]})});
    return mesh->ForDistance(distance, scale);
}

// Tells an odd number of flipped axes from an even one: a scale of (-1, 1, 1) mirrors, while (-1,
// -1, 1) merely turns.
bool Mirrors(const Mat4& matrix) {
    return Dot(Cross(matrix[0], matrix[1]), matrix[2]) < 0;
}

// The cross products give the inverse transpose without dividing by the determinant, so a
// flattened matrix works too. A scale of (2, 1, 1) gives lengths 1, 2, 2 and, over the largest,
// 0.5, 1, 1. The sign undoes the flip that cross products get from a mirroring matrix. Results
// still need normalizing, as in Merge.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 axes{matrix};
    const glm::mat3 faces{Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])};
    const float largest = std::max({Length(faces[0]), Length(faces[1]), Length(faces[2]), 1e-20f});
    return faces * ((Mirrors(matrix) ? -1 : 1) / largest);
}

MeshGrid& MeshGrid::Instance() {
    static Immortal<MeshGrid> grid;
    return *grid;
}

void MeshGrid::Add(MeshRenderer& renderer) {
    ++arrangements;
    renderer.place = {};
    List(renderer, nullptr);
}

void MeshGrid::Remove(MeshRenderer& renderer) {
    ++arrangements;
    Place& place = renderer.place;
    if (place.index < 0) return;
    std::vector<MeshRenderer*>& list = place.cell ? place.cell->members : loose;
    // The last entry fills the gap, so its index has to follow; when the last itself is removed,
    // both lines change nothing.
    list[place.index] = list.back();
    list.back()->place.index = place.index;
    list.pop_back();
    // The cell's items still point at this renderer's mesh and materials, so they have to be built
    // anew before Collect reads them.
    if (place.cell) place.cell->isBuilt = false;
    place.cell = nullptr;
    place.index = -1;
}

void MeshGrid::NoteChange(MeshRenderer& renderer) {
    Place& place = renderer.place;
    place.hasChanged = true;
    // What is arranged before it is first seen is taken to be at rest.
    if (place.wasDrawn) place.framesToRest = kFramesToRest;
    if (!place.cell) return;
    Remove(renderer);
    List(renderer, nullptr);
}

void MeshGrid::Refresh() {
    // No renderer points to an empty cell, since Remove clears that pointer.
    std::erase_if(cells, [](const auto& entry) { return entry.second.members.empty(); });
    // Backwards, as settling fills the gap from the end.
    for (size_t index = loose.size(); index-- > 0;) {
        MeshRenderer& renderer = *loose[index];
        Place& place = renderer.place;
        place.wasDrawn = true;
        if (std::exchange(place.hasChanged, false)) place.bounds = renderer.WorldBounds();
        // After a change the count starts at 240, so the renderer settles in the 241st Refresh
        // without another one.
        if (place.framesToRest-- == 0) Settle(renderer);
    }
}

// Needs Refresh first, for current bounds of the loose renderers. Items may point at merged meshes
// that a cell owns, and hold only until that cell is built again or erased.
std::vector<DrawItem> MeshGrid::Collect(const Frustum& frustum, LayerMask layers) {
    std::vector<DrawItem> items;
    for (auto& [key, cell] : cells) {
        if (!frustum.Touches(cell.bounds)) continue;
        if (!cell.isBuilt) {
            Build(cell);
            ++builds;
        }
        for (const DrawItem& item : cell.items) {
            if (layers.Contains(item.layer) && frustum.Touches(item.bounds)) items.push_back(item);
        }
    }
    for (const MeshRenderer* renderer : loose) {
        if (frustum.Touches(renderer->place.bounds) && layers.Contains(renderer->object.Layer()))
            AddItems(*renderer, items);
    }
    return items;
}

void MeshGrid::AddItems(const MeshRenderer& renderer, std::vector<DrawItem>& items) {
    for (int part = 0; renderer.mesh && part < renderer.MaterialCount(); ++part) {
        const Material* material = renderer.Materials()[part].get();
        if (!material) continue;
        items.push_back({renderer.mesh.get(), part, material, renderer.object.LocalToWorld(),
                         renderer.place.bounds, renderer.object.Layer(),
                         renderer.CastsShadows() && material->GetBlend() == Blend::Opaque});
    }
}

void MeshGrid::Build(Cell& cell) {
    std::vector<DrawItem> singles;
    for (const MeshRenderer* member : cell.members) AddItems(*member, singles);

    cell.items.clear();
    cell.mergedMeshes.clear();
    std::map<std::tuple<const Material*, int, int, bool>, std::vector<DrawItem>> groups;
    for (const DrawItem& item : singles)
        (CanMerge(item) ? groups[{item.material, item.part, item.layer, item.castsShadows}] : cell.items)
            .push_back(item);
    for (const auto& [key, group] : groups) {
        DrawItem& item = cell.items.emplace_back(group.front());
        if (group.size() == 1) continue;
        item.mesh = &cell.mergedMeshes.emplace_back(Merge(group));
        // The merged vertices are in world space already. The item keeps its part number; the new
        // mesh has one part, and Mesh::Part gives that for any number.
        item.localToWorld = Mat4{1};
        item.bounds = item.mesh->LocalBounds();
    }
    cell.isBuilt = true;
}

void MeshGrid::List(MeshRenderer& renderer, Cell* cell) {
    std::vector<MeshRenderer*>& list = cell ? cell->members : loose;
    renderer.place.cell = cell;
    renderer.place.index = static_cast<int>(list.size());
    list.push_back(&renderer);
}

void MeshGrid::Settle(MeshRenderer& renderer) {
    const Bounds& bounds = renderer.place.bounds;
    // Rounding puts a track along an axis in the middle of its cells, not on their borders.
    const Vec3 position = bounds.center / kCellSize;
    // A centre at x = 27 gives 1.35 and so cell 1, which spans 10 to 30.
    Cell& cell = cells[{RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z)}];
    // This also resets a cell that was emptied but not erased yet; otherwise the bounds only grow.
    if (cell.members.empty()) cell.bounds = bounds;
    cell.bounds.Encapsulate(bounds);
    cell.isBuilt = false;
    Remove(renderer);
    List(renderer, &cell);
}

}  // namespace engine
