#include "app/components/components.h"
#include "framework/enable_on_development.h"
#include "framework/h_log.h"
#include "framework/thread_dispatcher.h"

namespace app {

void RegisterFramework() {
    using namespace framework;
    ComponentClasses::Register<EnableOnDevelopment, SampleLog, ThreadDispatcher>();
}

}  // namespace app
