/*
 * Keeps a vanishing slab's fade time the same in its panel and its controller, and passes it to
 * the slab's behaviour at hand-over. The panel raises the time to a minimum before the controller
 * gets it, and copying from another element updates both.
 */
#include "level_elements/controllers/controller_platform_temporary.h"

#include "level_elements/behaviours/platform_temporary.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {
namespace {

constexpr float kShortestFade = 0.1f;

}  // namespace

void ControllerPlatformTemporary::Describe(Fields<ControllerPlatformTemporary>& fields) {
    fields.Inherit<SizedController>();
    fields.Add("cub", &ControllerPlatformTemporary::cub);
    fields.Add("fadeTime", &ControllerPlatformTemporary::fadeTime);
}

void ControllerPlatformTemporary::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    length = boxSize.z;
    // Only x and z follow the box, so a box 4 wide and 6 long gives {4, 1, 6}.
    object.SetLocalScale({width, 1, length});
}

void ControllerPlatformTemporary::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsPlatformTemporary>();
}

void ControllerPlatformTemporary::SetupUVs() {
    MapSlab(*cub, {width, length});
}

void ControllerPlatformTemporary::HandOver() {
    if (const Ref<PlatformTemporary> platform = cub->Get<PlatformTemporary>())
        platform->SetFadeTime(fadeTime);
}

void ControllerPlatformTemporary::CopyFromRemoteControl(RemoteControl& source) {
    SizedController::CopyFromRemoteControl(source);
    fadeTime = source.controller->Get<ControllerPlatformTemporary>()->fadeTime;
    // The panel holds its own copy, which its next SetValues would otherwise write back over the
    // new time.
    PanelOf<PresetsPlatformTemporary>(*remoteControl).fadeTime = fadeTime;
}

void PresetsPlatformTemporary::Describe(Fields<PresetsPlatformTemporary>& fields) {
    fields.Add("fadeTime", &PresetsPlatformTemporary::fadeTime);
}

void PresetsPlatformTemporary::SetValues() {
    // A panel time of 0.05 becomes 0.1 in both places.
    controller->fadeTime = fadeTime = std::max(fadeTime, kShortestFade);
}

}  // namespace level_elements
