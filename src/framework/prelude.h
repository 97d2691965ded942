#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

// What nearly every file of the game needs of the engine. The game's folders use the engine's and the
// framework's names unqualified, and name one another's in full.
namespace framework {
using namespace engine;
}
namespace gameplay {
using namespace framework;
}
namespace level_elements {
using namespace framework;
}
namespace economy {
using namespace framework;
}
namespace ui {
using namespace framework;
}
namespace services {
using namespace framework;
}
