#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/material.h"

namespace engine {

// All that the picture of a sky depends on.
struct SkyLook {
    static SkyLook Of(const Material& skybox);

    Color zenith, middle, horizon, sea;
    Color cloudLight, cloudShade;
    Color sun, glow;
    Vec3 sunDirection;
    float sunSize;     // radius in degrees
    float cloudiness;  // above the horizon, from 0 to 1
    float stars;       // from 0 to 1

    bool operator==(const SkyLook&) const = default;
};

// The direction that a point of the panorama shows. u runs round the horizon, from behind through forward; v
// is linear in the direction's height, which spends the rows where the camera looks most.
Vec3 PanoramaDirection(Vec2 uv);

// The gradient, stars, sun and clouds as a panorama, so that a frame pays one texture read a pixel for them
// all.
Bitmap PaintSky(const SkyLook& look);

// A panorama as the sky's dome keeps it, in a third of the bytes: its brightness at its own size, and its
// tint, blue's and red's differences from the brightness scaled to fit a byte, at half its size each way, two
// bytes to a texel. The eye tells colours apart much less finely than light and dark, so the clouds keep
// their crisp rims. Each is packed, four bytes to a pixel of its bitmap, as the textures of one and two
// channels take them.
struct SkyPlanes {
    Bitmap brightness, tint;
};
SkyPlanes SplitSky(Bitmap picture);

}  // namespace engine
