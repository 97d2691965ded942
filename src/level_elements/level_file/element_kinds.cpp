/*
 * Holds the tables that turn a level file's words into templates, default sizes and stances. The
 * lookups share one linear search by name and return references into the tables, which last for
 * the whole run, so a caller may keep their addresses.
 */
#include "level_elements/level_file/element_kinds.h"

#include <algorithm>

namespace level_elements {
namespace {

using enum PieceShape;

// A width of 0, given or left out, takes the track's width and passes it on. A fixed width
// doesn't: after a floor 4 wide and a turntable 6 wide, the next floor is 4 wide again. A landmark
// must name a row of kThings.
constexpr PieceKind kPieces[] = {
    {"start", "floor", Slab, 7, 0, true, "start"},
    {"finish", "floor", Slab, 8, 0, true, "finish"},
    {"floor", "floor", Slab, 8, 0, true},
    {"ice", "floor_ice", Slab, 8, 0, true},
    {"bumps", "floor_bumpy", Slab, 8, 0, true},
    {"slope", "slope", Slope, 10, 0, true},
    {"ramp", "ramp", Ramp, 4},
    {"belt", "conveyor", Slab, 10, 0, true},
    {"belt_slope", "conveyor_slope", Slope, 10, 0, true},
    {"ferry", "platform_mobile", Slab, 4},
    {"ferry_slope", "platform_mobile_slope", Slope, 6},
    {"vanishing", "platform_temporary", Slab, 4},
    {"seesaw", "plank", Slab, 8},
    {"slider", "path_platform", Slab, 4, 4},
    {"swing", "swing_platform", Slab, 4, 4},
    {"turntable", "turntable", Slab, 6, 6},
    {"roller", "roller", Drum, 6, 4},
    {"pipe", "pipe", Pipe, 8, 2},
    {"pipe_slope", "pipe_slope", PipeSlope, 10, 2},
    {"pipe_bend", "pipe_corner", PipeBend, 5, 2},
};

// A lift of 0.5 rests the box on the ground and 0 puts its centre there. The flap's -0.5 sinks it
// until its top is level with the ground.
constexpr ThingKind kThings[] = {
    {"start", "level_start", 0},
    {"finish", "level_end", 0},
    {"checkpoint", "checkpoint", 0},
    {"checkpoint_zone", "checkpoint_zone"},
    {"button", "button", 0},
    {"camera_view", "camera_view"},
    {"coin", "coin"},
    {"key", "key"},
    {"candy", "candy"},
    {"free_skin", "free_skin"},
    {"wall", "wall"},
    {"rail", "rail"},
    {"stone", "decoration"},
    {"kicker", "ramp"},
    {"arrows", "arrows"},
    {"trampoline", "trampoline", 0},
    {"crate", "crate"},
    {"push_ball", "push_ball"},
    {"flap", "flap", -0.5f, Stance::PastEnd},
    {"propeller", "propeller"},
    {"spinner", "spinner"},
    {"hammer", "hammer"},
    {"pendulum", "pendulum"},
    {"cannon", "cannon", 0.55f, Stance::Beside},
    {"portal_gun", "portal_gun", 0.5f, Stance::Across},
    {"dropper", "dropper", 0.55f, Stance::Beside},
    {"spawner", "spawner", 0.55f, Stance::Beside},
};

template <class Kind, size_t count>
const Kind& Find(const Kind (&kinds)[count], const Json& name) {
    const Kind* found = std::ranges::find(kinds, name.Text(), &Kind::name);
    // Fail has to throw, as the next line would otherwise read past the table.
    if (found == std::end(kinds)) name.Fail(fmt::format("there is no element \"{}\"", name.Text()));
    return *found;
}

}  // namespace

const PieceKind& PieceKind::Named(const Json& name) {
    return Find(kPieces, name);
}

const ThingKind& ThingKind::Named(const Json& name) {
    return Find(kThings, name);
}

// Wraps the name in quotes to share the lookup above, so it must hold no quote or backslash.
const ThingKind& ThingKind::Named(std::string_view name) {
    return Named(Json::Parse(fmt::format("\"{}\"", name), "the kinds of element"));
}

}  // namespace level_elements
