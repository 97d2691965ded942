#pragma once

#include "engine/ui/layout_rect.h"

namespace engine {

// A vector picture, such as "sprites/coin" for the file sprites/coin.svg. It is turned into pixels when it is
// drawn, at that size. data-border="left bottom right top" on the root element makes it a nine-slice;
// data-detail="0.5" has a soft picture, such as light rays, drawn from pixels at half its size on the screen,
// as it looks the same from a quarter of them.
struct Sprite {
    static Asset<Sprite> Load(const std::string& path);

    bool HasBorder() const { return border.Total() != Vec2{}; }

    std::string file;
    Vec2 size;
    Insets border;
    float detail = 1;
};

}  // namespace engine
