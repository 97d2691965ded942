#include "app/components/components.h"

namespace app {

void RegisterMenus() {}

}  // namespace app
