#include "app/components/components.h"

namespace app {

void RegisterDialogs() {}

}  // namespace app
