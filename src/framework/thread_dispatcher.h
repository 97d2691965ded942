#pragma once

#include "framework/singletons.h"

namespace framework {

// Runs work from any thread on the main thread, in order, during its next update. The queue is the process's,
// so a producer never has to look the component up.
class ThreadDispatcher : public SingletonDontDestroyMono<ThreadDispatcher> {
public:
    static void Enqueue(Routine action);
    static void Enqueue(Callback action) { Enqueue(ActionWrapper(std::move(action))); }

private:
    static Routine ActionWrapper(Callback callBack);

    void Update() override;
};

}  // namespace framework
