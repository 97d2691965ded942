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

}  // namespace engine
