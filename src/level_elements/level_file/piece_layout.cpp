/*
 * Works out boxes and route points for pieces, rails and joints from a few measures. Pieces and
 * rails share one space: the entry is the origin on the floor, z runs forward, y up and x to the
 * right. Boxes are given by their centres, so the code keeps shifting by half a size to hold the
 * floor at the right height.
 */
#include "level_elements/level_file/piece_layout.h"

#include "level_elements/controllers/controller_generic.h"

namespace level_elements {
namespace {

constexpr float kSlab = ControllerGeneric::floorHeight;
// From a pipe's axis down to the surface inside it, in diameters.
constexpr float kPipeFloor = 0.46f;
constexpr float kRailWidth = 0.25f;
constexpr float kRailOverFloor = 0.35f;

}  // namespace

PieceLayout::PieceLayout(PieceShape shape, const PieceMeasures& measures) {
    const auto [width, length, rise, turn] = measures;
    // Sloped elements climb along their box, so a descent is a climb turned round.
    if (rise < 0) rotation = Euler(0, 180, 0);
    center = {0, rise / 2, length / 2};
    points = {{}, {0, rise, length}};
    // With width 4, length 10 and a right turn this is (8, 0, 8): the middle of an opening in the
    // far side of a 10 by 10 bend.
    const Vec3 cornerExit{turn * (length - width / 2), 0, length - width / 2};

    switch (shape) {
        case PieceShape::Slab:
        case PieceShape::Slope:
            size = {width, std::abs(rise) + kSlab, length};
            // Lowers the box by half a slab, so that its top and not its middle carries the
            // points.
            center.y -= kSlab / 2;
            if (turn != 0) points = {{}, {0, 0, cornerExit.z}, {turn * width / 2, 0, cornerExit.z}};
            break;
        case PieceShape::Ramp: size = {width, std::abs(rise), length}; break;
        case PieceShape::Drum:
            size = {width, width, length};
            center.y -= width / 2;
            break;
        case PieceShape::Pipe:
        case PieceShape::PipeSlope:
            size = {width, std::abs(rise) + width, length};
            center.y += kPipeFloor * width;
            break;
        case PieceShape::PipeBend:
            size = {width, length, length};
            center = {turn * (length - width) / 2, kPipeFloor * width, length / 2};
            // Stands the box's width upright and lays its two long sides flat, one along the exit
            // and one along the entry.
            rotation = LookRotation(turn * kRight, kForward);
            points = {{}, cornerExit * Vec3{0.4f, 0, 0.6f}, cornerExit};
            break;
    }
}

// `measures.rise` must be the climb over `length` itself, as both the angle and the hypotenuse
// come from them: a rise of 3 over 4 gives a rail 5 long.
RailLayout RailLayout::Beside(const PieceMeasures& measures, float side, float length) {
    const float rise = measures.rise;
    return {{side * (measures.width + kRailWidth) / 2, (rise + kRailOverFloor - kSlab) / 2, length / 2},
            Euler(-Degrees(std::atan2(rise, length)), 0, 0),
            {kRailWidth, kSlab + kRailOverFloor, std::hypot(length, rise)}};
}

RailLayout RailLayout::Beside(const PieceMeasures& measures, float side, float from, float to) {
    // A rise of 2 over 10, from 4 to 9, has a grade of 0.2: the stretch climbs 1, and starts 0.8
    // up and 4 along. The length must not be zero.
    const float grade = measures.rise / measures.length;
    PieceMeasures span = measures;
    span.length = to - from;
    span.rise = grade * span.length;
    RailLayout rail = Beside(span, side, span.length);
    rail.center += Vec3{0, grade * from, from};
    return rail;
}

float RailLayout::MitreTrim(const PieceMeasures& measures, float bend) {
    return measures.width / 2 * std::tan(Radians(std::abs(bend)) / 2) +
           (kSlab + kRailOverFloor) * std::abs(measures.rise / measures.length);
}

RailLayout RailLayout::Across(const PieceMeasures& measures, bool isFarEnd) {
    // A corner's rail stops short on the open side, where the next piece's begins.
    const float overhang = measures.turn == 0 ? 2 * kRailWidth : kRailWidth;
    // At width 4 a straight piece's rail spans -2.25 to 2.25; a right corner's spans -2.25 to 2.
    return {{-measures.turn * kRailWidth / 2, (kRailOverFloor - kSlab) / 2,
             isFarEnd ? measures.length + kRailWidth / 2 : -kRailWidth / 2},
            {},
            {measures.width + overhang, kSlab + kRailOverFloor, kRailWidth}};
}

JointLayout::JointLayout(float width, float bend, float sink) {
    const float half = Radians(std::abs(bend)) / 2;
    // The side that the wedge opens on.
    const float outer = bend > 0 ? -1 : 1;
    rotation = Euler(0, bend / 2, 0);
    // The wedge is a triangle with its tip at the joint: at width 4 and a bend of 60 degrees, it
    // reaches 1.73 out to a chord 2 long.
    const float reach = width / 2 * std::cos(half), chord = width * std::sin(half);
    center = rotation * Vec3{outer * reach / 2, -kSlab / 2 - sink, 0};
    size = {reach, kSlab, chord};
    rail = {rotation * Vec3{outer * (reach + kRailWidth / 2), (kRailOverFloor - kSlab) / 2, 0},
            rotation,
            {kRailWidth, kSlab + kRailOverFloor, chord}};
}

}  // namespace level_elements
