#include "app/components/components.h"

namespace app {

void RegisterServices() {}

}  // namespace app
