/*
 * Keeps the mesh grid informed about one renderer: enabling lists it there, disabling takes it
 * out, and a move, a new mesh or a replaced material reaches the grid through OnChanged.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(object.LocalToWorld());
}

void MeshRenderer::SetMesh(Asset<Mesh> newMesh) {
    mesh = std::move(newMesh);
    OnChanged();
}

Mesh& MeshRenderer::OwnMesh() {
    if (!mesh) throw MissingReference{Label() + " has no mesh"};
    if (mesh.use_count() > 1) mesh = std::make_shared<Mesh>(*mesh);
    // Noted before the caller edits the mesh, which suffices for edits made at once because the
    // grid puts off its work until a frame is drawn.
    OnChanged();
    return *mesh;
}

void MeshRenderer::OnEnable() {
    MeshGrid::Instance().Add(*this);
}

void MeshRenderer::OnDisable() {
    MeshGrid::Instance().Remove(*this);
}

void MeshRenderer::OnChanged() {
    MeshGrid::Instance().NoteChange(*this);
}

}  // namespace engine
