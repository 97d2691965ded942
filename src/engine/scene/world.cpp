/*
 * Owns a forest of objects, indexes it by name and by component class, and runs the component
 * callbacks. A scheduled component waits in the unstarted list until RunStarts has called its
 * Start, and then joins the lists of the passes it takes part in. Run drops entries that have
 * stopped or vanished when their pass next begins. EndFrame carries out the destructions put off
 * during the frame and then frees the memory of what was destroyed.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/faults.h"
#include "engine/core/immortal.h"

namespace engine {
namespace {

bool IsAnyComponent(const Component*) {
    return true;
}

}  // namespace

// The id lets objects of the same name stand side by side in the set. A listed object must be
// taken out before its name changes, or the set's order breaks.
bool World::ByName::operator()(const Object* a, const Object* b) const {
    const int order = a->Name().compare(b->Name());
    return order != 0 ? order < 0 : a->Id() < b->Id();
}

World::~World() {
    DestroyEverything();
}

World*& World::CurrentSlot() {
    // The slot is handed out by reference so that another world can take its place. It starts at
    // the world in play.
    static Immortal<World> play{Mode::Play};
    static World* current = &*play;
    return current;
}

World& World::Library() {
    static Immortal<World> library{Mode::Dormant};
    return *library;
}

std::vector<Ref<Object>> World::Roots() const {
    std::vector<Ref<Object>> list;
    for (const auto& root : roots) list.push_back(root.get());
    return list;
}

Ref<Object> World::Find(std::string_view name) const {
    // The search by name alone lands on the oldest object of that name, and inactive ones are
    // stepped over.
    for (auto at = objectsByName.lower_bound(name); at != objectsByName.end() && (*at)->Name() == name;
         ++at) {
        if ((*at)->IsActiveInHierarchy()) return *at;
    }
    return {};
}

std::vector<Ref<Object>> World::FindTagged(std::string_view tag) const {
    std::vector<Ref<Object>> matches;
    for (Object* object : objectsByName) {
        if (object->tag == tag && object->IsActiveInHierarchy()) matches.push_back(object);
    }
    // The set runs by name, so creation order has to be restored by id.
    std::ranges::sort(matches, {}, [](const Ref<Object>& object) { return object->Id(); });
    return matches;
}

std::vector<Component*> World::FindComponents(bool (*fits)(const Component*), size_t limit) const {
    std::vector<Component*> matches;
    for (const auto& [componentClass, instances] : componentsByClass) {
        // One instance answers for its whole class.
        if (instances.empty() || !fits(instances.begin()->second)) continue;
        size_t taken = 0;
        // The limit holds for each class here and for the merged list below. With a limit of 1, a
        // class with ids 5 and 9 gives 5, another with id 3 gives 3, and after sorting only 3 is
        // left.
        for (auto at = instances.begin(); at != instances.end() && taken < limit; ++at) {
            if (!at->second->object.IsActiveInHierarchy()) continue;
            matches.push_back(at->second);
            ++taken;
        }
    }
    std::ranges::sort(matches, {}, &Component::Id);
    matches.resize(std::min(matches.size(), limit));
    return matches;
}

void World::RunStarts() {
    while (!unstarted.empty()) {
        // Taking the list away lets a Start schedule more components, which the next round picks
        // up.
        std::vector<Listed> batch = std::exchange(unstarted, {});
        std::ranges::sort(batch, {}, &Listed::id);
        for (const Listed& entry : batch) {
            Component* component = entry.component.Get();
            if (!component || !component->isRunning || component->hasStarted) continue;
            // Must be set before Schedule, which would otherwise put the component back among the
            // unstarted and keep this loop going forever. It also skips a component that was
            // listed twice.
            component->hasStarted = true;
            component->Call(&Component::Start);
            Schedule(*component);
        }
    }
}

void World::EndFrame() {
    while (!doomed.empty()) {
        // Destroying may doom further entities. They go into the emptied list and are handled by
        // the next round.
        for (const Ref<Entity>& entity : std::exchange(doomed, {})) {
            if (const Ref<Object> object = entity.As<Object>()) object->DestroyNow();
            if (const Ref<Component> component = entity.As<Component>()) component->RemoveNow();
        }
    }
    // Freed only after the last destruction, so objects destroyed earlier still have their memory
    // while the others go.
    destroyed.clear();
}

void World::NotifyPause(bool paused) {
    for (Component* component : FindComponents(IsAnyComponent, SIZE_MAX)) {
        // An earlier callback may have stopped this component since the list was made.
        if (component->isRunning) Faults::Guard(*component, [&] { component->OnApplicationPause(paused); });
    }
}

void World::NotifyQuit() {
    for (Component* component : FindComponents(IsAnyComponent, SIZE_MAX)) {
        if (component->isRunning) component->Call(&Component::OnApplicationQuit);
    }
}

void World::DestroySceneObjects() {
    // Whatever a destruction creates belongs to the old scene too.
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        // Roots returns a copy, so destroying may change the real list. The search ends after a
        // round that destroys nothing.
        for (const Ref<Object>& root : Roots()) {
            if (!root || root->survivesSceneLoads || root->isDying) continue;
            root->DestroyNow();
            foundAny = true;
        }
    }
}

void World::DestroyEverything() {
    DestroySceneObjects();
    // The survivors go last and newest first, since the others may lean on them to the end.
    while (!roots.empty()) roots.back()->DestroyNow();
    EndFrame();
}

bool World::SendsCallbacksTo(const Component& component) const {
    return mode == Mode::Play || (mode == Mode::Authoring && component.Class().runsInAuthoring);
}

void World::List(Component& component) {
    componentsByClass[&component.Class()].emplace(component.Id(), &component);
}

void World::Unlist(Component& component) {
    componentsByClass[&component.Class()].erase(component.Id());
}

void World::Schedule(Component& component) {
    const Listed entry{component.Id(), component};
    if (!component.hasStarted) return unstarted.push_back(entry);
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        // The flag keeps a component from being listed twice in a pass, for example when it is
        // switched off and on between two runs.
        if (component.sitsOut[pass] || std::exchange(component.isListed[pass], true)) continue;
        PassList& list = passes[pass];
        // Adding id 9 after 7 keeps the list sorted, while adding 5 after 7 makes the next Run
        // sort it.
        list.isSorted &= list.entries.empty() || list.entries.back().id < entry.id;
        list.entries.push_back(entry);
    }
}

void World::Run(Component::Pass pass, void (Component::*callback)()) {
    RunStarts();
    PassList& list = passes[pass];
    // Clearing the flag along with the entry lets Schedule add the component again later.
    std::erase_if(list.entries, [pass](const Listed& entry) {
        Component* component = entry.component.Get();
        if (!component) return true;
        component->isListed[pass] = component->isRunning && !component->sitsOut[pass];
        return !component->isListed[pass];
    });
    if (!std::exchange(list.isSorted, true)) std::ranges::sort(list.entries, {}, &Listed::id);

    // What is enabled on the way joins the next pass.
    for (size_t i = 0, count = list.entries.size(); i < count; ++i) {
        // Callbacks may add entries and move the list's storage, so entries are reached by index.
        // They may also stop or destroy a component whose turn is still to come.
        Component* component = list.entries[i].component.Get();
        if (component && component->isRunning) component->Call(callback);
    }
}

}  // namespace engine
