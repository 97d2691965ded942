#pragma once

#include "engine/scene/world.h"

namespace engine {

// Authoring mode. While a stage exists it is the current world: empty at first, apart from the game, and not
// playing. Only classes with kRunsInAuthoring get callbacks there, and no time passes.
class AuthoringStage {
public:
    AuthoringStage();
    ~AuthoringStage();

    // Start, Update, LateUpdate and destruction. An exception in a callback is reported as in play.
    void RunFrame();
    // A resting copy of the tree as it now is, for a Template::Reader to return.
    std::unique_ptr<Object> Bake(const Object& root) const;

private:
    World world{World::Mode::Authoring};
    World* previous;
};

}  // namespace engine
