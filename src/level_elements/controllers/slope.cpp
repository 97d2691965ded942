/*
 * Fits a slab and four prisms into a box and lays a running texture over them. SlopeGeometry works
 * out the angle, lengths and positions from the box and the thickness, and Construct turns them
 * into local poses and scales. MapTextures reads its measures back from those scales, so it must
 * run after Construct.
 */
#include "level_elements/controllers/slope.h"

#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {
namespace {

float Tan(float degrees) {
    return std::tan(Radians(degrees));
}

Vec3 ScaleOf(Ref<Object> piece) {
    return piece ? piece->LocalScale() : Vec3{};
}

}  // namespace

SlopeGeometry::SlopeGeometry(Vec3 box, float thickness) {
    // From the slab's upper near edge to its lower far one.
    const Vec2 diagonal{box.z, box.y - 2 * thickness};
    // The diagonal is the hypotenuse over the slab's length and thickness. A box 3.6 high and 4.2
    // long with a thickness of 0.6 gives a slab 4.8 long, tilted by 36.87 degrees, and prisms 0.2
    // long. The clamp keeps a box too small for the thickness from giving NaN.
    slabLength = std::sqrt(std::max(0.f, glm::dot(diagonal, diagonal) - thickness * thickness));
    // Arc tangents stay exact on long, shallow slopes, where arc cosines would open a seam.
    const float radians = std::atan2(diagonal.y, diagonal.x) + std::atan2(thickness, slabLength);
    angle = Degrees(radians);
    prismLength = thickness * std::tan(radians / 2);

    const Vec3 corner{0, box.y / 2, box.z / 2};
    // Leads from the box's bottom near edge to the slab's lower near edge; the far end mirrors it
    // through the centre.
    const Vec3 toSlab = Vec3{0, prismLength, thickness} * std::sin(radians);
    prismPositions = {-corner, toSlab - corner, corner - toSlab, corner};
}

float SlopeGeometry::LengthFor(float angle, float height, float thickness) {
    return thickness * Tan(angle / 2) + (height - thickness) / Tan(angle);
}

float SlopeGeometry::HeightFor(float angle, float length, float thickness) {
    return thickness + Tan(angle) * (length - thickness * Tan(angle / 2));
}

void SlopePieces::Describe(Fields<SlopePieces>& fields) {
    fields.Add("length", &SlopePieces::length);
    fields.Add("height", &SlopePieces::height);
    fields.Add("width", &SlopePieces::width);
    fields.Add("cub", &SlopePieces::cub);
    fields.Add("prisma1", &SlopePieces::prisma1);
    fields.Add("prisma2", &SlopePieces::prisma2);
    fields.Add("prisma3", &SlopePieces::prisma3);
    fields.Add("prisma4", &SlopePieces::prisma4);
    fields.Add("unghiRampa", &SlopePieces::unghiRampa);
}

void SlopePieces::SetSize(Vec3 size) {
    width = size.x;
    height = size.y;
    length = size.z;
}

void SlopePieces::Construct(float thickness) const {
    const SlopeGeometry slope{Size(), thickness};
    if (cub)
        cub->SetLocalPose({}, Euler(-slope.angle, 0, 0), Vec3{width, thickness, slope.slabLength} / unit);

    const Vec3 rotations[] = {
        {90, 0, 0}, {slope.angle + 90, 180, 0}, {slope.angle - 90, 180, 0}, {-90, 0, 0}};
    const Vec3 scale = Vec3{width, slope.prismLength, thickness} / unit;
    for (size_t i = 0; i < 4; ++i) {
        if (const Ref<Object> prism = Prisms()[i])
            prism->SetLocalPose(slope.prismPositions[i], Euler(rotations[i]), scale);
    }
}

// Scales are four times the metres, so a slab 4.8 long has a reach of 19.2 / 32 = 0.6 and runs
// from -0.1 to 1.1.
void SlopePieces::MapTextures(float direction) const {
    const Vec3 slab = ScaleOf(cub);
    const UvPattern edgeHeight{"+0+0", 1, 0};
    MapRuns(cub, {{4, {"+--+", slab.x / 32}, {"+-+-", direction * slab.z / 32}},
                  {16, {"+--+", slab.z / 16}, edgeHeight},
                  {20, {"-++-", slab.z / 16}, edgeHeight}});

    // The four prisms are of one size.
    Vec3 prism;
    // A missing prism counts as zero, so one that is present gives the size.
    for (const Ref<Object>& each : Prisms()) prism = glm::max(prism, ScaleOf(each));
    const UvRun lowerSides{14, {"-+--+-", prism.y / 32}, {"00++00", 1, 0}};
    const UvRun upperSides{14, lowerSides.u, {"++00++", 1, 0}};
    const UvPattern endWidth{"-+-+", prism.x / 16};
    // The upper prisms carry the slab's texture on.
    const float slabEnd = 0.5f - slab.z / 32;
    // With that slab and prisms 0.2 long, the step is 0.05: prisma3 runs from -0.1 to -0.15 and
    // prisma4 on to -0.2.
    const float step = prism.y / 16;
    MapRuns(prisma1, {lowerSides, {0, endWidth, {"+--+", prism.z / 4}}});
    MapRuns(prisma2, {lowerSides});
    MapRuns(prisma3, {upperSides, {8, {"-+++--", prism.x / 32}, {"-0-0-0", step, slabEnd}}});
    MapRuns(prisma4, {upperSides,
                      {0, endWidth, {"-++-", prism.z / 4}},
                      {8, {"+---++", prism.x / 32}, {"0-0-0-", step, slabEnd - step}}});
}

}  // namespace level_elements
