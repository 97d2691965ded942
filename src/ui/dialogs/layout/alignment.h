#pragma once

namespace ui {

// Each value is its place in halves of the width or height.
enum class HAlign { left, center, right };
enum class VAlign { bottom, center, top };

}  // namespace ui
