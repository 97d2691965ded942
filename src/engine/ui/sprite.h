#pragma once

#include "engine/ui/layout_rect.h"

namespace engine {

// A vector picture, such as "sprites/coin" for the file sprites/coin.svg. It is turned into pixels when it is
// drawn, at that size. data-border="left bottom right top" on the root element makes it a nine-slice.
struct Sprite {
    static Asset<Sprite> Load(const std::string& path);

    bool HasBorder() const { return border.Total() != Vec2{}; }

    std::string file;
    Vec2 size;
    Insets border;
};

}  // namespace engine
