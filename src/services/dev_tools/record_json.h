#pragma once

#include <string>

#include "framework/prelude.h"

namespace services {

// A record's declared fields as one line of JSON, in their order, for a developer's log.
std::string JsonOfFields(const FieldList& record);

}  // namespace services
