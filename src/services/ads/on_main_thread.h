#pragma once

#include "engine/core/worker.h"
#include "framework/prelude.h"

namespace services {

// A handler that an ad network's thread may call: the member function runs at the start of the main thread's
// next frame, if its object is still there. So the ad components need no locks.
template <class Owner, class... Args>
Delegate<Args...> OnMainThread(Owner* owner, void (Owner::*method)(Args...)) {
    const Delegate<Args...> handler{owner, method};
    // The other thread must not touch the owner, which may be on its way out.
    Entity* const process = &Entity::Process();
    return {owner, [handler, process](Args... args) {
                MainThread::Post({process, [handler, args...] { handler(args...); }});
            }};
}

}  // namespace services
