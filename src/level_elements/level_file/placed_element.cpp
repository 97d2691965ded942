/*
 * Places an element's template in a level with the changes of its line, then moves and sizes it
 * through its controller's box. The constructor builds the object and fetches the box, which the
 * other methods use. Without a controller the box stays null: the element can still be centred,
 * but its size reads as zero and sizing, attaching and travel do nothing.
 */
#include "level_elements/level_file/placed_element.h"

#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"
#include "level_elements/controllers/controller_platform_mobile.h"
#include "level_elements/controllers/controller_platform_mobile_slope.h"

namespace level_elements {
namespace {

// The element's template with the line's changes, as an object of an asset file.
Json Describe(const Template& element, const std::optional<Json>& line) {
    nlohmann::ordered_json keys{{"template", element.Path()}};
    if (const auto with = line ? line->Find("with") : std::nullopt) {
        for (const auto& [key, value] : with->Members()) keys[std::string{key}] = value.Raw();
    }
    if (const auto fields = line ? line->Find("set") : std::nullopt) {
        const Ref<ControllerGeneric> controller = element.Root().Get<ControllerGeneric>();
        if (!controller) fields->Fail("this element has no controller");
        // Filed under the controller's class name, after "with", so a "with" entry of that same
        // name is replaced whole.
        keys[std::string{controller->Class().name}] = fields->Raw();
    }
    return Json::Parse(keys.dump(), line ? line->Place() : element.Path());
}

}  // namespace

PlacedElement::PlacedElement(std::string_view element, const std::optional<Json>& line, Quat rotation,
                             Object& level) {
    const Json keys = Describe(Template{fmt::format("elements/{}", element)}, line);
    // The box exists for use only after the tree is placed, turned and given its remote control,
    // in this order.
    root = TreeBuilder::Place(TreeBuilder::Read(keys, World::Current()), level);
    root->SetRotation(rotation);
    const Ref<ControllerGeneric> controller = root->Get<ControllerGeneric>();
    if (!controller) return;
    controller->SetupRemoteControl();
    box = controller->remoteControl;
    // The box is to decide a slope's angle.
    if (const Ref<PresetsSlope> panel = box->object.Get<PresetsSlope>()) panel->lockLenght = false;
}

// The first collider found in the tree decides; an element with none answers with its root.
Ref<Object> PlacedElement::Body() const {
    const Ref<Collider> collider = root->GetInChildren<Collider>();
    return collider ? Ref{collider->object} : root;
}

Vec3 PlacedElement::Size() const {
    return box ? box->object.LocalScale() : Vec3{};
}

void PlacedElement::SetSize(Vec3 size) {
    if (box) box->ForceScale(size);
}

void PlacedElement::SetCenter(Vec3 center) {
    // The root moves too, as `SetTravel` measures from its position; call this first.
    root->SetPosition(center);
    if (box) box->SetPosition(center);
}

void PlacedElement::AttachTo(const PlacedElement& parent) {
    if (box && parent.box) box->AlignTo(parent.box, {});
}

bool PlacedElement::SetTravel(Vec3 travel) {
    if (!box) return false;
    // A flat and a sloped platform have different panels, but both serve as a PlatformTravelPanel
    // from here on.
    const PlatformTravelPanel* panel = box->object.Get<PresetsPlatformMobile>().Get();
    if (!panel) panel = box->object.Get<PresetsPlatformMobileSlope>().Get();
    if (!panel) return false;
    // Both ends let go of any box they were aligned to before they get positions of their own, so
    // this also ends an earlier `AttachTo`. From z 10, a travel of 6 puts the finish at 16.
    box->AlignTo(nullptr, {});
    panel->controllerFinish->remoteControl->AlignTo(nullptr, {});
    panel->SetPositionControllerStart(root->Position());
    panel->SetPositionControllerFinish(root->Position() + travel);
    return true;
}

}  // namespace level_elements
