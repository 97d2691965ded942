/*
 * Instantiates the argument-free Delegate and Event that the header declares extern.
 */
#include "engine/core/event.h"

namespace engine {

template class Delegate<>;
template class Event<>;

}  // namespace engine
