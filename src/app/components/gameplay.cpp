#include "app/components/components.h"

namespace app {

void RegisterGameplay() {}

}  // namespace app
