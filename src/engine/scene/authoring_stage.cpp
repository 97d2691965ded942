#include "engine/scene/authoring_stage.h"

#include <utility>

#include "engine/scene/tree_builder.h"

namespace engine {

AuthoringStage::AuthoringStage() : previous(std::exchange(World::CurrentSlot(), &world)) {}

AuthoringStage::~AuthoringStage() {
    // The last callbacks must still find themselves in authoring mode.
    world.DestroyEverything();
    World::CurrentSlot() = previous;
}

void AuthoringStage::RunFrame() {
    world.RunUpdates();
    world.RunLateUpdates();
    world.EndFrame();
}

std::unique_ptr<Object> AuthoringStage::Bake(const Object& root) const {
    return TreeBuilder::Clone(root, World::Library());
}

}  // namespace engine
