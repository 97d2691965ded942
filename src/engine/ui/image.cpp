#include "engine/ui/image.h"

#include "engine/ui/atlas.h"
#include "engine/ui/graphic_mesh.h"

namespace engine {
namespace {

// One of the three bands of a sliced picture along an axis: where it goes, and its pixels.
struct Band {
    float from;
    float to;
    float firstPixel;
    float lastPixel;
};

// The borders are in pixels, and `unit` is a pixel's length in the target.
std::array<Band, 3> Slice(float from, float to, float pixels, float lowBorder, float highBorder, float unit) {
    // Whole pixels, so that the corners are copied one to one.
    const float low = std::ceil(lowBorder - 0.01f);
    const float high = std::ceil(highBorder - 0.01f);
    const float squeeze = std::min((to - from) / std::max((low + high) * unit, 1e-6f), 1.f);
    const float middleFrom = from + low * unit * squeeze;
    const float middleTo = to - high * unit * squeeze;
    // Half a pixel in, or stretching would smear the corners along the edges.
    const float center = (low + pixels - high) / 2;
    const float reach = std::max(center - low - 0.5f, 0.f);
    return {{{from, middleFrom, 0, low},
             {middleFrom, middleTo, center - reach, center + reach},
             {middleTo, to, pixels - high, pixels}}};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("texture", &Image::texture);
    fields.Add("preserveAspect", &Image::preserveAspect);
    fields.Add("borderScale", &Image::borderScale);
    fields.Add("fillAmount", &Image::fillAmount);
    fields.Add("fill", &Image::fill);
    fields.Add("fillReversed", &Image::fillReversed);
}

void Image::FillMesh(GraphicMesh& mesh) {
    const Vec2 pictureSize = texture ? texture->Size() : sprite ? sprite->size : Vec2{1};
    const Rect area = mesh.Snap(PictureArea(pictureSize));
    if (fillAmount <= 0 || area.IsEmpty()) return;
    if (fillAmount < 1) CutToFill(mesh, area);

    if (texture || !sprite) return mesh.AddRect(area, color, texture);
    if (sprite->HasBorder() && !preserveAspect) return AddSliced(mesh, area);
    const Vec2 stretch = area.Size() / pictureSize;
    const AtlasEntry& entry =
        Atlas::OfSprite(*sprite, std::max(stretch.x, stretch.y) * mesh.PixelsPerUnit() * sprite->detail);
    mesh.AddRect(area, color, entry.texture, entry.Uv());
}

Rect Image::PictureArea(Vec2 pictureSize) const {
    const Rect& rect = GetLayoutRect().LocalRect();
    if (!preserveAspect) return rect;
    const Vec2 stretch = rect.Size() / pictureSize;
    return Alignment{}.Place(pictureSize * std::min(stretch.x, stretch.y), rect);
}

void Image::AddSliced(GraphicMesh& mesh, const Rect& area) const {
    // Borders that don't fit shrink alike on both axes, so that round corners stay round.
    const Vec2 border = sprite->border.Total();
    const Vec2 room = area.Size() / glm::max(border, Vec2{1e-3f});
    // A strip with borders on one axis only keeps the shape of its ends at any thickness.
    const Vec2 stretch = area.Size() / sprite->size;
    const float wanted = border.y == 0 ? stretch.y : border.x == 0 ? stretch.x : borderScale;
    const float scale = std::min({wanted, room.x, room.y}) * mesh.PixelsPerUnit();
    const AtlasEntry& entry = Atlas::OfSprite(*sprite, scale);
    const auto slice = [&](int axis) {
        return Slice(area.min[axis], area.max[axis], entry.pixels.Size()[axis],
                     sprite->border.min[axis] * scale, sprite->border.max[axis] * scale,
                     1 / mesh.PixelsPerUnit());
    };
    const std::array<Band, 3> columns = slice(0);
    for (const Band& y : slice(1)) {
        for (const Band& x : columns) {
            const Rect uv = entry.Uv({{x.firstPixel, y.firstPixel}, {x.lastPixel, y.lastPixel}});
            mesh.AddRect({{x.from, y.from}, {x.to, y.to}}, color, entry.texture, uv);
        }
    }
}

void Image::CutToFill(GraphicMesh& mesh, const Rect& area) const {
    const float way = fillReversed ? -1 : 1;
    if (fill != Fill::Radial) {
        const Vec2 back = (fill == Fill::Horizontal ? Vec2{-1, 0} : Vec2{0, -1}) * way;
        return mesh.KeepOnly({{area.Center() - back * area.Size() * (fillAmount - 0.5f), {back, back}}});
    }
    const auto onwards = [&](float turns) {
        return Vec2{way * std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)};
    };
    const auto sector = [&](float from, float to) {
        return GraphicMesh::Wedge{area.Center(), {onwards(from), -onwards(to)}};
    };
    // A wedge spans half a turn at most.
    mesh.KeepOnly({sector(0, fillAmount / 2), sector(fillAmount / 2, fillAmount)});
}

}  // namespace engine
