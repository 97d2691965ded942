/*
 * Counts an exception, logs it under its owner's label, then raises the same line to the handlers
 * of `reported`.
 */
#include "engine/core/faults.h"

#include "engine/core/log.h"

namespace engine {
namespace {

int faultCount = 0;

}  // namespace

void Faults::Report(const Entity& owner, const std::exception& error) {
    ++faultCount;
    const std::string line = fmt::format("{}: {}", owner.Label(), error.what());
    Log::Error("{}", line);
    reported(line);
}

int Faults::Count() {
    return faultCount;
}

}  // namespace engine
