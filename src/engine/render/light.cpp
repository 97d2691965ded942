/*
 * Keeps the enabled lights in a list in the order they were enabled. Current takes the last, so
 * disabling that one hands over to the one enabled before it.
 */
#include "engine/render/light.h"

#include "engine/render/running_list.h"

namespace engine {

void Light::Describe(Fields<Light>& fields) {
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("shadowStrength", &Light::shadowStrength);
}

Ref<Light> Light::Current() {
    return RunningList<Light>().empty() ? nullptr : RunningList<Light>().back();
}

void Light::OnEnable() {
    RunningList<Light>().push_back(this);
}

void Light::OnDisable() {
    std::erase(RunningList<Light>(), this);
}

}  // namespace engine
