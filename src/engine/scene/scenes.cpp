/*
 * Replaces the present scene by another, at once through Load or later through the queue that
 * LoadAsync fills and RunRequestedLoads empties. The caller of LoadAsync shares a SceneLoad with
 * its request and can watch it for the result. The active name and load time belong to the whole
 * program.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "scenes/";

struct Request {
    std::string name;
    std::shared_ptr<SceneLoad> outcome = std::make_shared<SceneLoad>();
};

std::vector<Request> requests;
std::string activeName;
double loadTime = 0;

}  // namespace

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name) {
    return requests.emplace_back(Request{std::move(name)}).outcome;
}

void Scenes::Load(const std::string& name) {
    // Read before anything is destroyed, so a file that can't be read throws while the old scene
    // is intact.
    const Template scene{std::string{kFolder} + name};
    World& world = World::Current();
    const Object& original = scene.Root();

    world.DestroySceneObjects();
    loadTime = Time::Now();
    // The name changes before the event, so its handlers already see the new one from ActiveName.
    // The first load has no old name and raises no event.
    const std::string oldName = std::exchange(activeName, name);
    if (!oldName.empty()) Faults::Guard(Entity::Process(), [&] { unloaded(oldName); });
    // The clone's root only carries the scene's objects: its children are taken out and placed as
    // roots.
    TreeBuilder::Place(TreeBuilder::TakeChildren(*TreeBuilder::Clone(original, world)));
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

double Scenes::TimeSinceLoad() {
    return Time::Now() - loadTime;
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    // The folder's 7 characters are cut off, so "scenes/forest" gives "forest", the form that Load
    // takes.
    for (const Template& scene : Template::AllIn(kFolder))
        names.push_back(scene.Path().substr(kFolder.size()));
    return names;
}

bool Scenes::IsLoadRequested() {
    return !requests.empty();
}

void Scenes::RunRequestedLoads() {
    // The queue is emptied first, so a request made during a load waits for the next call. Several
    // requests run in order, and the last that succeeds remains.
    for (const auto& [name, outcome] : std::exchange(requests, {})) {
        try {
            Load(name);
        } catch (const AssetError& error) {
            Log::Error("The scene \"{}\" can't be loaded: {}", name, error.what());
            outcome->error = error.what();
        }
        // Set after a failure too, so a caller must look at the error to tell the two apart.
        outcome->isDone = true;
    }
}

}  // namespace engine
