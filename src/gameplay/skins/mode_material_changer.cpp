/*
 * Replaces the renderer's material list once, at start, when the level is a bonus level.
 */
#include "gameplay/skins/mode_material_changer.h"

#include "engine/render/mesh_renderer.h"
#include "framework/h_log.h"
#include "gameplay/level/level_controller.h"

namespace gameplay {

void ModeMaterialChanger::Describe(Fields<ModeMaterialChanger>& fields) {
    fields.Add("materials", &ModeMaterialChanger::materials);
}

void ModeMaterialChanger::Start() {
    _meshRenderer = object.Get<MeshRenderer>();
    const Ref<LevelController> level = LevelController::Instance();
    if (!level || !_meshRenderer) {
        HLog::Log("No level or no renderer for " + object.Name());
        return;
    }
    // The mode is read only here, so it must be set before this runs; a later change leaves the
    // materials as they are.
    if (level->IsBonusMode) _meshRenderer->SetMaterials(materials);
}

}  // namespace gameplay
