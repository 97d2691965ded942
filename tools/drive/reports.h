#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/fields.h"

// What the driver can tell about the running game. Nothing here changes it.
namespace drive {

using Reply = nlohmann::ordered_json;

// "Class.field" of the first active component of that class. Throws when there is none.
engine::FieldValue FindField(const std::string& name);

Reply ReportState();
// A text widget gives its text; another object or widget whether it is visible.
Reply ReportField(const std::string& name);
Reply ReportPreference(const std::string& key);
// The analytics and attribution events since the last call.
Reply TakeEvents();

}  // namespace drive
