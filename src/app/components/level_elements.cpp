#include "app/components/components.h"

namespace app {

void RegisterLevelElements() {}

}  // namespace app
