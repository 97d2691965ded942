#pragma once

#include "engine/render/mesh.h"
#include "engine/render/mesh_grid.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a mesh at its object's pose: each part of the mesh with the material of the same index.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    // Without a mesh, a point at the object's position.
    Bounds WorldBounds() const override;

    // To read, or to give to another renderer or a collider.
    const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> newMesh);
    // To change at once: the mesh is copied first if anything else uses it. Throws when there is none.
    Mesh& OwnMesh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { OnChanged(); }
    void OnRearranged() override { OnChanged(); }
    void OnChanged() override;

private:
    friend MeshGrid;

    Asset<Mesh> mesh;
    MeshGrid::Place place;
};

}  // namespace engine
