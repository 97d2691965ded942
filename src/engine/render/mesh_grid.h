#pragma once

#include <array>
#include <list>
#include <map>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"

namespace engine {

class MeshRenderer;

// Whether the matrix turns triangles inside out.
bool Mirrors(const Mat4& matrix);
// Keeps normals across their surfaces, though not at their length; also where an axis is scaled to nothing.
glm::mat3 NormalMatrix(const Mat4& matrix);

// What one draw call shows. Good until a renderer changes.
struct DrawItem {
    const Mesh* mesh;
    int part;
    const Material* material;
    Mat4 localToWorld;
    Bounds bounds;
    int layer;
    bool castsShadows;

    // The mesh to draw for an eye that far from the middle: its own, or its stand-in for a distant eye.
    const Mesh& MeshAt(float distance) const;
};

// The running mesh renderers, arranged so that a frame's cost depends on what it shows and not on the level's
// length. Those at rest lie in the cells of a grid, where small opaque meshes are merged by material; those
// that changed lately are loose, and drawn one by one. All the work waits until a frame is drawn.
class MeshGrid {
    struct Cell;

public:
    // Where a renderer is listed.
    struct Place {
        Cell* cell = nullptr;  // null while it is loose
        int index = -1;        // in that list; negative when it isn't running
        int framesToRest = 0;
        bool wasDrawn = false;
        bool hasChanged = true;
        Bounds bounds;
    };

    static MeshGrid& Instance();

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void NoteChange(MeshRenderer& renderer);

    // Before a picture is drawn: takes in the changes, and moves what has come to rest into its cell.
    void Refresh();
    std::vector<DrawItem> Collect(const Frustum& frustum, LayerMask layers);
    // Counts the renderers that came and went, also between the cells and the loose list.
    std::uint64_t Arrangements() const { return arrangements; }
    // Counts the cells that were merged, anew or again after a change.
    std::uint64_t Builds() const { return builds; }
    // Those that changed lately, for a look at how they are drawn.
    const std::vector<MeshRenderer*>& Loose() const { return loose; }

private:
    using CellKey = std::array<int, 3>;

    struct Cell {
        std::vector<MeshRenderer*> members;
        Bounds bounds;
        bool isBuilt = false;
        std::vector<DrawItem> items;
        std::list<Mesh> mergedMeshes;
    };

    static void AddItems(const MeshRenderer& renderer, std::vector<DrawItem>& items);
    static void Build(Cell& cell);
    void List(MeshRenderer& renderer, Cell* cell);
    void Settle(MeshRenderer& renderer);

    std::vector<MeshRenderer*> loose;
    std::map<CellKey, Cell> cells;
    std::uint64_t arrangements = 0;
    std::uint64_t builds = 0;
};

}  // namespace engine
