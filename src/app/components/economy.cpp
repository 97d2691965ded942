#include "app/components/components.h"

namespace app {

void RegisterEconomy() {}

}  // namespace app
