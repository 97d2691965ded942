#include "level_elements/level_file/level_file.h"

#include <deque>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/physics/colliders.h"
#include "engine/scene/authoring_stage.h"
#include "engine/scene/tree_builder.h"
#include "gameplay/camera/camera_view_trigger.h"
#include "gameplay/level/level_controller.h"
#include "level_elements/controllers/checkpoints.h"
#include "level_elements/level_file/level_route.h"
#include "level_elements/level_file/piece_layout.h"
#include "level_elements/level_file/placed_element.h"

namespace level_elements {
namespace {

// A box reaches its controller in one frame, and a panel or a marker in the next.
constexpr int kSettlingFrames = 4;
constexpr float kSmallestRise = 0.5f;
// Far beyond any course, and short of what would take the controllers an age to fill with parts.
constexpr float kLargestMeasure = 100;
constexpr int kMostRepeats = 100;
// The same for the whole level, with room to spare beyond the longest course.
constexpr size_t kMostPieces = 300;
constexpr float kLongestTrack = 3000;
constexpr int kMostElements = 3000;
// From a piece's edge to the middle of a thing that stands beside it, or past its end.
constexpr float kBesideEdge = 0.9f;
constexpr float kPastEnd = 0.25f;
// Sharper turns are corners.
constexpr float kSharpestBend = 60;
// How far a joint's filler lies under the pieces' tops at the least, so that the two never fight over a
// pixel.
constexpr float kJointSink = 0.004f;
// A piece's own view stays this far from each of its ends. The views reach only a point at the ball's
// centre, a few millimetres across, so two views that meet lie just further apart than that: the ball is
// never in both, and leaves one as it enters the next.
constexpr float kViewMargin = 0.005f;
// From a little under the track to over the ball's usual hops.
constexpr float kViewDepth = 0.5f, kViewHeight = 3;
constexpr float kViewLookout = 1;
constexpr float kShortestView = 1;
// The ball's centre rides no higher over the track than this, but for its hops; it is the height up to which
// a sloping view's end keeps off the next piece.
constexpr float kBallCentreTop = 0.6f;

enum class Rails { none, left, right, both };

template <class T>
T ValueOr(const Json& line, std::string_view key, T otherwise) {
    const std::optional<Json> value = line.Find(key);
    return value ? ReadAs<T>(*value) : otherwise;
}

float PositiveOr(const Json& line, std::string_view key, float otherwise) {
    const float value = ValueOr(line, key, otherwise);
    if (!(value > 0 && value <= kLargestMeasure))
        line[key].Fail(fmt::format("expected a number above 0, and at most {}", kLargestMeasure));
    return value;
}

int CountOr(const Json& line, std::string_view key, int otherwise) {
    const int count = ValueOr(line, key, otherwise);
    if (count < 0 || count > kMostRepeats)
        line[key].Fail(fmt::format("expected a count from 0 to {}", kMostRepeats));
    return count;
}

// -1 for the left, 1 for the right.
float ReadSide(const Json& word) {
    constexpr std::string_view kWords[] = {"left", "ahead", "right"};
    return static_cast<float>(ReadChoice(word, kWords) - 1);
}

// What a piece hands on to the one after it.
struct Track {
    TrackPose pose;
    float width = 4;
    Rails rails = Rails::none;
};

// One line of the file's pieces, and what has become of it.
struct Piece {
    Json line;
    // What it follows, unless it names another.
    Piece* previous = nullptr;
    bool isOnMainLine = false;

    bool isBeingPlaced = false;
    const PieceKind* kind = nullptr;
    std::optional<PlacedElement> element{};
    TrackPose entry{};
    PieceMeasures measures{};
    Track next{};
    RoutePiece route{};
};

class LevelBuilder {
public:
    LevelBuilder(const Json& file, const LevelWorld& world) : file(file), world(world) {
        file.AllowOnly({"idea", "sky", "snow", "with", "pilot", "pieces", "branches"});
        const std::optional<Json> with = file.Find("with");
        root = with ? TreeBuilder::Place(TreeBuilder::Read(*with, World::Current()), nullptr)
                    : Object::Create("LEVEL");
        // The controllers look for their level by this name.
        root->SetName("LEVEL");
        level = root->GetOrAdd<gameplay::LevelController>();
        route = root->Add<LevelRoute>();
    }

    std::unique_ptr<Object> Build() {
        List(file["pieces"], true);
        if (const auto branches = file.Find("branches")) {
            for (const Json& branch : branches->Items()) List(branch, false);
        }
        if (pieces.size() > kMostPieces)
            file["pieces"].Fail(fmt::format("a level has at most {} pieces, branches included", kMostPieces));
        for (Piece& piece : pieces) Place(piece);
        for (Piece& piece : pieces) AddView(piece);
        if (!level->GetStartObject()) file["pieces"].Fail("the level has no start");
        if (!level->GetFinishObject()) file["pieces"].Fail("the level has no finish");
        FillRoute();
        AddScenery();
        for (int frame = 0; frame < kSettlingFrames; ++frame) stage.RunFrame();
        world.Dress(*root);
        return stage.Bake(*root);
    }

private:
    void List(const Json& lines, bool isMainLine) {
        Piece* previous = nullptr;
        for (const Json& line : lines.Items()) {
            line.AllowOnly({"piece", "name",   "after",  "side", "at",   "gap",   "drop",
                            "shift", "length", "width",  "rise", "turn", "bend",  "travel",
                            "rails", "coins",  "things", "set",  "with", "pilot", "view"});
            if (!isMainLine && !previous && !line.Find("after"))
                line.Fail("a branch begins \"after\" a piece");
            previous = &pieces.emplace_back(line, previous, isMainLine);
            previous->route.name = ValueOr<std::string>(line, "name", "");
        }
    }

    Piece* ParentOf(const Piece& piece) {
        const std::optional<Json> name = piece.line.Find("after");
        if (!name) return piece.previous;
        const auto found =
            std::ranges::find_if(pieces, [&](const Piece& each) { return each.route.name == name->Text(); });
        if (found == pieces.end()) name->Fail(fmt::format("no piece is named \"{}\"", name->Text()));
        return &*found;
    }

    void Place(Piece& piece) {
        if (piece.element) return;
        const Json& line = piece.line;
        if (std::exchange(piece.isBeingPlaced, true)) line.Fail("the piece comes after itself");
        const PieceKind& kind = PieceKind::Named(line["piece"]);
        Piece* parent = ParentOf(piece);
        if (parent) Place(*parent);

        piece.kind = &kind;
        Track track = parent ? TrackFrom(*parent, line) : Track{};
        const TrackPose joint = track.pose;
        const float bend = BendOf(line, kind);
        piece.route.gap = ValueOr(line, "gap", 0.f);
        if (bend != 0) track.pose = track.pose.Moved({}, bend);
        piece.entry =
            track.pose.Moved({ValueOr(line, "shift", 0.f), -ValueOr(line, "drop", 0.f), piece.route.gap});
        piece.measures = Measure(kind, line, track.width);
        trackLength += piece.measures.length;
        if (trackLength > kLongestTrack)
            line.Fail(fmt::format("the pieces run over {} metres in all", kLongestTrack));
        track.rails = ValueOr(line, "rails", track.rails);
        if (kind.width == 0) track.width = piece.measures.width;

        Erect(piece, kind);
        if (parent && piece.route.travel == Vec3{}) piece.element->AttachTo(*parent->element);
        const float jointBend = parent ? JointBend(*parent, line) : 0;
        if (jointBend != 0) FillJoint(piece, *parent, {piece.entry.position, joint.heading}, track.rails);
        if (kind.takesRails) AddRails(piece, kind, track.rails, jointBend, ExitBend(piece));
        AddThings(piece, kind);
        track.pose = {piece.route.points.back(), piece.entry.Moved({}, 90 * piece.measures.turn).heading};
        piece.next = track;
    }

    static bool IsFlat(const PieceKind& kind) {
        return kind.shape == PieceShape::Slab || kind.shape == PieceShape::Slope;
    }

    // In degrees to the right; only slabs and slopes bend.
    static float BendOf(const Json& line, const PieceKind& kind) {
        const float bend = ValueOr(line, "bend", 0.f);
        if (bend != 0 && !(IsFlat(kind) && kind.takesRails)) line["bend"].Fail("this piece can't bend");
        if (!(std::abs(bend) <= kSharpestBend))
            line["bend"].Fail(
                fmt::format("expected degrees from -{0} to {0}; a corner turns further", kSharpestBend));
        return bend;
    }

    // The bend where a piece meets its parent's exit without a jump, or 0 where nothing fills a joint.
    static float JointBend(const Piece& parent, const Json& line) {
        const bool isJump = line.Find("gap") || line.Find("drop") || line.Find("shift") || line.Find("side");
        const PieceKind& kind = PieceKind::Named(line["piece"]);
        if (isJump || !IsFlat(*parent.kind) || !parent.kind->takesRails) return 0;
        return BendOf(line, kind);
    }

    // The bend of the joint that the piece's exit makes with the piece after it. A corner's side rails stop
    // short of its exit anyway.
    float ExitBend(const Piece& piece) {
        if (piece.measures.turn != 0) return 0;
        for (Piece& each : pieces) {
            if (&each != &piece && ParentOf(each) == &piece) {
                if (const float bend = JointBend(piece, each.line); bend != 0) return bend;
            }
        }
        return 0;
    }

    // The wedge on the outer side of a bend, and its rail.
    void FillJoint(const Piece& piece, const Piece& parent, const TrackPose& joint, Rails rails) {
        const float bend = JointBend(parent, piece.line);
        const float width = piece.measures.width;
        // Where a slope climbs to the joint or falls away from it, the filler's far corners lie lower.
        const float behind = width / 4 * std::sin(Radians(std::abs(bend)));
        const float rising = parent.measures.rise / parent.measures.length,
                    falling = -piece.measures.rise / piece.measures.length;
        const JointLayout layout{width, bend, kJointSink + behind * std::max({0.f, rising, falling})};
        const bool isSnowy = ValueOr(file, "snow", false);
        CountElement(piece.line);
        PlacedElement filler{isSnowy ? "floor_snow" : "floor", {}, joint.heading * layout.rotation, *root};
        filler.SetSize(layout.size);
        filler.SetCenter(joint.At(layout.center));
        filler.AttachTo(*piece.element);
        const float outer = bend > 0 ? -1 : 1;
        if (rails == Rails::none || rails == (outer < 0 ? Rails::right : Rails::left)) return;
        CountElement(piece.line);
        PlacedElement rail{"rail", {}, joint.heading * layout.rail.rotation, *root};
        rail.SetSize(layout.rail.size);
        rail.SetCenter(joint.At(layout.rail.center));
        rail.AttachTo(*piece.element);
    }

    // How the camera follows the ball along a piece: it looks along the pieces that lead on straight, and
    // follows the ball where the course turns, unless the line says otherwise. A view of the file's own has
    // its place to itself.
    void AddView(const Piece& piece) {
        using gameplay::CameraHorizontalFollowMode;
        const PieceKind& kind = *piece.kind;
        const bool turns = piece.measures.turn != 0 || kind.shape == PieceShape::PipeBend;
        // A pipe's bend holds the ball on its way round; the camera follows it there.
        const bool isPipe = kind.shape == PieceShape::PipeBend;
        const auto mode =
            ValueOr(piece.line, "view",
                    isPipe ? CameraHorizontalFollowMode::normal : CameraHorizontalFollowMode::fix);
        if (mode == CameraHorizontalFollowMode::normal) return;
        if (turns && !piece.line.Find("view")) return AddCornerView(piece);

        const auto [width, length, rise, turn] = piece.measures;
        const float slant = kind.shape == PieceShape::Slab || kind.shape == PieceShape::Drum ? 0 : rise;
        const float pitch = std::atan2(slant, length);
        // Where two pieces meet at an angle, the inner edges of their views draw closer, and a sloping view's
        // end, square to the slope, leans over the piece before where it climbs and the piece after where it
        // falls.
        const auto reach = [&](float bend, bool leansOver) {
            return kViewMargin + width / 2 * std::tan(Radians(std::abs(bend)) / 2) +
                   (leansOver ? kBallCentreTop * std::abs(std::sin(pitch)) : 0);
        };
        const bool leavesASide = piece.line.Find("side").has_value();
        const float from =
                        reach(ValueOr(piece.line, "bend", 0.f), pitch > 0) + (leavesASide ? kViewMargin : 0),
                    to = std::hypot(length, slant) - reach(BendAfter(piece), pitch < 0);
        const Vec3 travel = ValueOr(piece.line, "travel", Vec3{});
        const Vec3 size{width + std::abs(travel.x), kViewDepth + kViewHeight + std::abs(travel.y),
                        to - from + std::abs(travel.z)};
        if (size.z < kShortestView) return;

        const Quat rotation = piece.entry.heading * Euler(-Degrees(pitch), 0, 0);
        const auto centerOf = [&](float near, float far) {
            return piece.entry.position +
                   rotation * Vec3{travel.x / 2, (kViewHeight - kViewDepth + travel.y) / 2, (near + far) / 2};
        };
        PlaceViews(piece, mode == CameraHorizontalFollowMode::fix ? "fix" : "slow", rotation, size,
                   {from + std::min(travel.z, 0.f), to + std::max(travel.z, 0.f)}, centerOf,
                   travel == Vec3{});
    }

    // A corner looks across its diagonal, halfway between the ways in and out, and level: a ball knocked
    // into its outer rail, or braked till it rolls back, keeps both ways in view, and the view doesn't turn
    // round with it or tip up at the sky. The view is a square along the diagonal, kept as far inside the
    // corner's edges as a straight's view keeps from its ends.
    void AddCornerView(const Piece& piece) {
        const float width = piece.measures.width,
                    side = std::numbers::sqrt2_v<float> * (width / 2 - kViewMargin);
        if (side < kShortestView) return;
        const Quat diagonal = piece.entry.Moved({}, 45 * piece.measures.turn).heading;
        const Vec3 middle = piece.entry.At({0, 0, width / 2}) + kUp * (kViewHeight - kViewDepth) / 2.f;
        const Vec3 size{side, kViewDepth + kViewHeight, side};
        const auto centerOf = [&](float near, float far) {
            return middle + diagonal * Vec3{0, 0, (near + far - side) / 2};
        };
        PlaceViews(piece, "fix", diagonal, size, {0, side}, centerOf, true);
    }

    // Views of `size`, along `rotation`'s forward axis over the stretch from its first to its second, where
    // they keep clear of the file's own; `centerOf` gives the middle of a part of the stretch. They move with
    // the piece when they are `attached`.
    void PlaceViews(const Piece& piece, std::string_view type, Quat rotation, Vec3 size,
                    std::pair<float, float> stretch, const std::function<Vec3(float, float)>& centerOf,
                    bool attached) {
        const nlohmann::json keys{{"set", {{"viewType", type}}}};
        for (const auto& [near, far] : AroundViewsOfTheFile(
                 stretch.first, stretch.second,
                 [&](float near, float far) {
                     return Bounds{centerOf(near, far), {size.x, size.y, far - near}};
                 },
                 rotation)) {
            PlacedElement view{"camera_view", Json::Parse(keys.dump(), piece.line.Place()), rotation, *root};
            view.SetSize({size.x, size.y, far - near});
            LookOnward(view, centerOf(near, far), rotation);
            if (attached) view.AttachTo(*piece.element);
        }
    }

    // The sharpest bend that a piece after this one makes where it begins, at its exit.
    float BendAfter(const Piece& piece) {
        float sharpest = 0;
        for (const Piece& each : pieces) {
            if (&each != &piece && ParentOf(each) == &piece && !each.line.Find("side"))
                sharpest = std::max(sharpest, std::abs(ValueOr(each.line, "bend", 0.f)));
        }
        return sharpest;
    }

    // Puts a view's origin past its far end, by more than the ball's radius, so that it looks along its
    // forward axis however the ball comes in: along the piece, rolled back from the next, or dropped in from
    // the side.
    static void LookOnward(PlacedElement& view, Vec3 center, Quat rotation) {
        const float length = view.Size().z;
        view.Root().FindChild("Volume")->Get<BoxCollider>()->SetCenter({0, 0, -0.5f - kViewLookout / length});
        view.SetCenter(center + rotation * Vec3{0, 0, length / 2 + kViewLookout});
    }

    // What is left of a stretch of a piece's view, from `near` to `far` along `rotation`'s forward axis, once
    // it keeps clear of the views that the file places itself. `box` gives the box of a part of the stretch.
    std::vector<std::pair<float, float>> AroundViewsOfTheFile(float near, float far,
                                                              const std::function<Bounds(float, float)>& box,
                                                              Quat rotation) const {
        const auto around = [](Vec3 middle, Quat turn, Vec3 extent) {
            return Bounds{{}, extent}.Transformed(glm::translate(Mat4{1}, middle) * glm::mat4_cast(turn));
        };
        const Vec3 axis = rotation * kForward, origin = box(near, far).center - axis * (far - near) / 2.f;
        std::vector<std::pair<float, float>> parts{{near, far}};
        for (const Piece& each : pieces) {
            for (const RoutePiece& thing : each.route.things) {
                if (thing.kind != "camera_view") continue;
                const Bounds theirs = around(thing.center, thing.heading, thing.size + Vec3{4 * kViewMargin});
                std::vector<std::pair<float, float>> left;
                for (const auto& [from, to] : parts) {
                    const Bounds mine = box(from, to);
                    if (!around(mine.center, rotation, mine.size).Intersects(theirs)) {
                        left.emplace_back(from, to);
                        continue;
                    }
                    // Their reach along this axis.
                    float low = INFINITY, high = -INFINITY;
                    for (int corner = 0; corner < 8; ++corner) {
                        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
                        const Vec3 point = thing.center + thing.heading * (sign * thing.size / 2.f);
                        const float along = Dot(point - origin, axis) + near;
                        low = std::min(low, along - 2 * kViewMargin);
                        high = std::max(high, along + 2 * kViewMargin);
                    }
                    if (low - from >= kShortestView) left.emplace_back(from, std::min(low, to));
                    if (to - high >= kShortestView) left.emplace_back(std::max(high, from), to);
                }
                parts = std::move(left);
            }
        }
        return parts;
    }

    // The parent's exit, or a place on one of its sides.
    static Track TrackFrom(const Piece& parent, const Json& line) {
        Track track = parent.next;
        if (!line.Find("side")) return track;
        const auto side = ReadSide(line["side"]);
        const auto [width, length, rise, turn] = parent.measures;
        const float along = side == 0 ? length : ValueOr(line, "at", length / 2);
        track.pose = parent.entry.Moved({side * width / 2, rise * along / length, along}, 90 * side);
        return track;
    }

    static PieceMeasures Measure(const PieceKind& kind, const Json& line, float trackWidth) {
        using enum PieceShape;
        PieceMeasures measures{};
        measures.width = PositiveOr(line, "width", kind.width > 0 ? kind.width : trackWidth);
        if (kind.shape == Slope || kind.shape == PipeSlope || kind.shape == Ramp) {
            measures.rise = line["rise"].Float();
            if (kind.shape != Ramp && std::abs(measures.rise) < kSmallestRise)
                line["rise"].Fail("a slope rises or falls by at least 0.5");
        } else if (line.Find("rise")) {
            line["rise"].Fail("this piece is level");
        }
        if (kind.shape == PipeBend || line.Find("turn")) {
            if (kind.shape != PipeBend && kind.shape != Slab) line["turn"].Fail("this piece can't turn");
            measures.turn = ReadSide(line["turn"]);
        }
        const bool isCorner = kind.shape == Slab && measures.turn != 0;
        measures.length = PositiveOr(line, "length", isCorner ? measures.width : kind.length);
        return measures;
    }

    void Erect(Piece& piece, const PieceKind& kind) {
        const PieceLayout layout{kind.shape, piece.measures};
        const bool isSnowy =
            ValueOr(file, "snow", false) && (kind.element == "floor" || kind.element == "slope");
        CountElement(piece.line);
        PlacedElement& element =
            piece.element.emplace(fmt::format("{}{}", kind.element, isSnowy ? "_snow" : ""), piece.line,
                                  piece.entry.heading * layout.rotation, *root);
        element.SetSize(layout.size);
        element.SetCenter(piece.entry.At(layout.center));

        RoutePiece& way = piece.route;
        way.travel = piece.entry.heading * ValueOr(piece.line, "travel", Vec3{});
        if (element.SetTravel(way.travel) != (way.travel != Vec3{}))
            piece.line.Fail("a ferry needs a \"travel\", and nothing else takes one");
        Note(way, kind.name, element, piece.line);
        way.heading = piece.entry.heading;
        for (const Vec3& point : layout.points) way.points.push_back(piece.entry.At(point));
        way.points.back() += way.travel;
    }

    // The inner rail stops short of a bend at either end, where it meets the other piece's in a mitre.
    void AddRails(const Piece& piece, const PieceKind& kind, Rails rails, float entryBend, float exitBend) {
        if (rails == Rails::none) return;
        const PieceMeasures& measures = piece.measures;
        const auto add = [&](const RailLayout& layout) {
            CountElement(piece.line);
            PlacedElement rail{"rail", {}, piece.entry.heading * layout.rotation, *root};
            rail.SetSize(layout.size);
            rail.SetCenter(piece.entry.At(layout.center));
            rail.AttachTo(*piece.element);
        };
        for (const float side : {-1.f, 1.f}) {
            if (rails == (side < 0 ? Rails::right : Rails::left)) continue;
            const float length = measures.length - (side == measures.turn ? measures.width : 0);
            const auto trim = [&](float bend) {
                return bend * side > 0 ? RailLayout::MitreTrim(measures, bend) : 0.f;
            };
            const float from = trim(entryBend), to = length - trim(exitBend);
            if (from == 0 && to == length) {
                if (length > 0) add(RailLayout::Beside(measures, side, length));
            } else if (to > from) {
                add(RailLayout::Beside(measures, side, from, to));
            }
        }
        if (measures.turn != 0 || kind.name == "finish") add(RailLayout::Across(measures, true));
        if (kind.name == "start") add(RailLayout::Across(measures, false));
    }

    void AddThings(Piece& piece, const PieceKind& kind) {
        const float length = piece.measures.length;
        if (!kind.landmark.empty()) AddThing(piece, ThingKind::Named(kind.landmark), {}, {0, 0, length / 2});
        const int coins = CountOr(piece.line, "coins", 0);
        for (int i = 0; i < coins; ++i)
            AddThing(piece, ThingKind::Named("coin"), {}, {0, 0, length * (i + 0.5f) / coins});

        const std::optional<Json> things = piece.line.Find("things");
        for (const Json& line : things ? things->Items() : std::vector<Json>{}) {
            line.AllowOnly({"thing", "at", "x", "y", "yaw", "size", "count", "step", "set", "with"});
            const ThingKind& thing = ThingKind::Named(line["thing"]);
            const float x = thing.stance == Stance::Beside ? -piece.measures.width / 2 - kBesideEdge : 0;
            const float at = thing.stance == Stance::PastEnd ? length + kPastEnd : length / 2;
            const Vec3 first{ValueOr(line, "x", x), ValueOr(line, "y", 0.f), ValueOr(line, "at", at)};
            const Vec3 step = ValueOr(line, "step", Vec3{0, 0, 2});
            for (int i = 0, count = CountOr(line, "count", 1); i < count; ++i)
                AddThing(piece, thing, line, first + step * static_cast<float>(i));
        }
    }

    void AddThing(Piece& piece, const ThingKind& kind, const std::optional<Json>& line, Vec3 offset) {
        offset.y += piece.measures.rise * offset.z / piece.measures.length;
        const bool facesAcross = kind.stance == Stance::Across || kind.stance == Stance::Beside;
        const float yaw = !facesAcross ? 0 : offset.x > 0 ? -90 : 90;
        const TrackPose foot = piece.entry.Moved(offset, line ? ValueOr(*line, "yaw", yaw) : yaw);
        CountElement(line ? *line : piece.line);
        PlacedElement element{kind.element, line, foot.heading, *root};
        if (line) element.SetSize(ValueOr(*line, "size", element.Size()));
        const Vec3 center = foot.At(kUp * kind.lift * element.Size().y);
        element.SetCenter(center);
        if (kind.name == "camera_view") LookOnward(element, center, foot.heading);
        element.AttachTo(*piece.element);
        if (const auto checkpoint = element.Root().Get<ControllerCheckpointInstant>()) {
            level->CheckPoints.push_back(checkpoint->checkpointTrigger);
            checkpoint->checkPointNumber = static_cast<int>(level->CheckPoints.size());
        }
        RoutePiece& way = piece.route.things.emplace_back();
        Note(way, kind.name, element, line);
        way.center = center;
        way.heading = foot.heading;
        way.points = {foot.position};
    }

    // Each element's controller builds its parts, so many would take an age.
    void CountElement(const Json& line) {
        if (++elements > kMostElements)
            line.Fail(fmt::format("the level would hold over {} objects", kMostElements));
    }

    void Note(RoutePiece& way, std::string_view kind, const PlacedElement& element,
              const std::optional<Json>& line) {
        way.kind = kind;
        way.body = element.Body();
        way.center = element.Root().Position();
        way.size = element.Size();
        if (line) way.pilot.json = line->Find("pilot");
        const Vec3 reach = glm::abs(element.Root().Rotation() * way.size) / 2.f;
        route->lowCorner = glm::min(route->lowCorner, way.center - reach);
        route->highCorner = glm::max(route->highCorner, way.center + reach);
    }

    void FillRoute() {
        route->idea = ValueOr<std::string>(file, "idea", "");
        route->pilot.json = file.Find("pilot");
        for (const Piece& piece : pieces)
            (piece.isOnMainLine ? route->mainLine : route->sidePieces).push_back(piece.route);
    }

    void AddScenery() {
        const Vec3 middle = route->CourseBounds().center;
        Template{world.scenery}
            .Instantiate({middle.x, route->lowCorner.y, middle.z}, {}, root)
            ->SetName("Backdrop");
        const std::optional<Json> sky = file.Find("sky");
        if (!sky) return;
        const nlohmann::json keys{{"name", "Level Sky"},
                                  {"Sky", {{"material", "materials/sky/" + sky->Text()}}}};
        TreeBuilder::Place(TreeBuilder::Read(Json::Parse(keys.dump(), sky->Place()), World::Current()), root);
    }

    const Json& file;
    const LevelWorld& world;
    AuthoringStage stage;
    Ref<Object> root;
    Ref<gameplay::LevelController> level;
    Ref<LevelRoute> route;
    std::deque<Piece> pieces;
    float trackLength = 0;
    int elements = 0;
};

}  // namespace

void RegisterLevelFormat() {
    Template::AddFormat(".level.json", [](const std::string& file) {
        return BuildLevel(AssetFiles::ReadJson(file), LevelWorld::Of(file));
    });
}

std::unique_ptr<Object> BuildLevel(const Json& file, const LevelWorld& world) {
    return LevelBuilder{file, world}.Build();
}

}  // namespace level_elements
