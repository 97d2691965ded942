#pragma once

#include "engine/core/worker.h"

namespace platform {

// Calls back at the start of the next frame, as a real service would, and never from inside the request.
template <class... Args, class... Values>
void AnswerLater(engine::Delegate<Args...> callback, Values... values) {
    engine::MainThread::Post({callback.Owner().Get(), [callback, values...] { callback(values...); }});
}

}  // namespace platform
