#pragma once

#include "engine/render/bitmap.h"

namespace drive {

// The whole course of the level in progress from above and behind, on a plain sky, at the screen's size.
engine::Bitmap TakeOverview();

}  // namespace drive
