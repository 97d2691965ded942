#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The window and its OpenGL ES 3 context. Without a window, the context is an off-screen one.
class Display {
public:
    struct Status {
        bool isClosed = false;  // by the player, or by SIGTERM
        bool hasFocus = true;
    };

    // Throws, with one clear line, when there is no display. Sets Screen's size, and opens links from then
    // on.
    static void OpenWindow(const std::string& title, int width, int height, bool shrinkToFit);
    static bool HasWindow();
    // Makes a context current, creating the off-screen one when no window is open. Throws when that fails.
    static void RequireContext();
    static void Close();

    // Reports input to InputFeed and resizes to Screen, after waiting up to `seconds` for something to
    // happen.
    static Status PollEvents(double seconds = 0);
    // In hertz.
    static int RefreshRate();
    // Shows what was drawn to the default framebuffer, after that many refreshes of the display.
    static void Present(int verticalSyncCount);
    // The same once the next frame has handed to the renderer what it draws before it touches the screen,
    // its shadows: a software renderer shades those while it finishes this frame, and the next frame
    // calls PresentHeldFrame. Waiting for events shows a frame held back first.
    static void PresentLater(int verticalSyncCount);
    static void PresentHeldFrame();

    // The player's own folder for this program's data, created if need be.
    static std::filesystem::path UserDataFolder(const std::string& programName);
};

}  // namespace engine
