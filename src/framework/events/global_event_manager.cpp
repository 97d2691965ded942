#include "framework/events/global_event_manager.h"

namespace framework {

// Having no handler is a normal case: the reset then passes silently, without its log line, while
// FireTestEvent logs a line in place of the call.
void GlobalEventManager::WorldReset() {
    if (!WorldResetEvent.HasHandlers()) return;
    WorldResetEvent();
    Log::Info("World Reset...");
}

void GlobalEventManager::FireTestEvent(const std::string& first, const std::string& second) {
    if (!OnTestEvent.HasHandlers()) return Log::Info("nu este nimeni care sa raspunda la acest event");
    OnTestEvent(first, second);
}

}  // namespace framework
