#pragma once

#include "framework/h_log.h"

namespace services {

// The network-neutral ad layer's logging, which goes to the main game's logging facade.
class Util {
public:
    static void Log(const auto& message) { framework::HLog::Log(message); }
    static void LogError(const auto& message) { framework::HLog::LogError(message); }
};

}  // namespace services
