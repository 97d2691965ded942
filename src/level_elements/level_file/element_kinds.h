#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace level_elements {

// How a piece's box lies between the place where the ball enters it and the place where it leaves.
enum class PieceShape { Slab, Slope, Ramp, Pipe, PipeSlope, PipeBend, Drum };

// A kind of stretch that the ball travels along.
struct PieceKind {
    // Throws an AssetError for an unknown name.
    static const PieceKind& Named(const Json& name);

    std::string_view name;
    std::string_view element;  // the template under elements/
    PieceShape shape = PieceShape::Slab;
    float length = 8;
    // 0 for the width of the track so far.
    float width = 0;
    bool takesRails = false;
    // The kind of thing that always stands in its middle.
    std::string_view landmark{};
};

// Where on its piece a thing stands unless its line says otherwise. Across and Beside face over the track.
enum class Stance { Middle, Across, Beside, PastEnd };

// A kind of object that stands on a piece.
struct ThingKind {
    // Throws an AssetError for an unknown name.
    static const ThingKind& Named(const Json& name);
    static const ThingKind& Named(std::string_view name);

    std::string_view name;
    std::string_view element;
    // The height of its centre over the ground, as a share of its box's height.
    float lift = 0.5f;
    Stance stance = Stance::Middle;
};

}  // namespace level_elements
