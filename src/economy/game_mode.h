#pragma once

namespace economy {

// How a play of the arena game is paid for: with a life at each start and continue, or not at all.
enum class GameMode { Unknown = -1, Normal = 1, NormalWildcard = 2 };

}  // namespace economy
