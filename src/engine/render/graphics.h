#pragma once

#include "engine/render/material.h"

namespace engine {

class Camera;

// How the stair steps on edges are hidden.
enum class EdgeSmoothing {
    Automatic,  // Filter where the processor does the drawing, else Multisample
    None,
    Filter,
    Multisample,
};

// Turns the scene into pictures. The first call that draws sets up OpenGL; a run without one never touches
// it.
class Graphics {
public:
    // What the last frame took.
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        // What was prepared for its first use in it, which a software renderer may take milliseconds over.
        int programsLinked = 0;
        int meshesUploaded = 0;
    };

    static inline EdgeSmoothing edgeSmoothing = EdgeSmoothing::Automatic;

    // Draws the enabled cameras and then the interface: into the window, for Display::Present, or else off
    // screen.
    static void DrawFrame();
    // The same as a picture, at the screen's size or as a screen of another size would show it.
    static Bitmap Capture();
    static Bitmap Capture(int width, int height);
    // What one camera, enabled or not, renders to a texture of that size.
    static Bitmap Capture(Camera& camera, int width, int height);

    // Fills `destination` with `source`, which the material gets as its "_MainTex".
    static void Blit(const Asset<Texture>& source, const Asset<RenderTexture>& destination,
                     Material& material);
    static void Blit(const Asset<Texture>& source, const Asset<RenderTexture>& destination);

    // For measuring: blocks until all that was asked for is drawn.
    static void Finish();
    static Statistics LastFrame();

    // For the frame loop: releases all that OpenGL holds.
    static void ShutDown();

private:
    friend Camera;

    static void Render(const Camera& camera, const Material* replacement);
};

}  // namespace engine
