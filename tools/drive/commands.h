#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drive {

// Carries out one line of the driver's language (docs/driver.md) and gives its reply, one line of JSON.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace drive
