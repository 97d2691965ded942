#include "engine/display/display.h"

#include <memory>
#include <optional>
#include <utility>

#include <SDL.h>
#include <malloc.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kLargestShareOfDesktop = 0.9f;
constexpr int kSmallestSide = 200;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isOffscreen = false;
int swapInterval = -1;
// Loading and compiling leave freed pages amid the heap, and the pieces of a course that come into view leave
// more; handed back once a second, which takes the game's thread 0.1-2.4 ms, they keep the game's peak in
// play 2-3.5 MB lower.
constexpr Uint64 kTrimPeriodMs = 1000;
Uint64 lastTrim = 0;
std::optional<int> heldFrame;  // its count of refreshes
Display::Status status;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error{fmt::format("{}: {}", what, SDL_GetError())};
}

void CreateContext(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Every camera draws into a picture of its own, with its own depth; the window only shows the pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A software renderer starts a thread for each core, and the allocator would give each of them a heap of
    // its own, which keeps what they once held: with two shared heaps the game's peak is about 9 MB lower, at
    // no measurable cost in time.
    mallopt(M_ARENA_MAX, 2);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) Fail("OpenGL ES 3 is not available");
}

void TakeWindowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::Resize(width, height);
}

// From fractions of the window, counted from its top left corner.
Vec2 ToScreen(float x, float y) {
    return Vec2{x, 1 - y} * Screen::Size();
}

void ReportMouse(int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    InputFeed::MouseMoved(ToScreen(static_cast<float>(x) / width, static_cast<float>(y) / height));
}

std::optional<Key> ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_SPACE: return Key::Space;
        default: return std::nullopt;
    }
}

void Handle(const SDL_Event& event) {
    const auto reportFinger = [&](TouchPhase phase) {
        InputFeed::FingerChanged(static_cast<int>(event.tfinger.fingerId), phase,
                                 ToScreen(event.tfinger.x, event.tfinger.y));
    };
    switch (event.type) {
        case SDL_QUIT: status.isClosed = true; break;
        case SDL_FINGERDOWN: reportFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: reportFinger(TouchPhase::Moved); break;
        case SDL_FINGERUP: reportFinger(TouchPhase::Ended); break;
        case SDL_MOUSEMOTION: ReportMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
            ReportMouse(event.button.x, event.button.y);
            InputFeed::MouseChanged(
                event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.scancode))
                InputFeed::KeyChanged(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) TakeWindowSize();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) status.hasFocus = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) status.hasFocus = false;
            break;
    }
}

// Without the user's runtime folder, where its sockets live, no Wayland compositor can be reached, and trying
// one only prints a complaint of the window system's own. The others are tried as usual.
void PassOverUnreachableWayland() {
    const char* runtimeFolder = SDL_getenv("XDG_RUNTIME_DIR");
    const char* socket = SDL_getenv("WAYLAND_DISPLAY");
    if (SDL_getenv("SDL_VIDEODRIVER") || (runtimeFolder && *runtimeFolder) || (socket && *socket == '/'))
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (const std::string_view driver = SDL_GetVideoDriver(i); driver != "wayland")
            drivers.append(drivers.empty() ? "" : ",").append(driver);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

void Display::OpenWindow(const std::string& title, int width, int height, bool shrinkToFit) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    PassOverUnreachableWayland();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    // With nothing to show a window on, SDL would quietly fall back to a driver that shows none.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error{"There is no display to open the game's window on"};
    }

    float scale = 1;
    if (SDL_Rect desktop; shrinkToFit && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min(
            {1.f, kLargestShareOfDesktop * desktop.w / width, kLargestShareOfDesktop * desktop.h / height});
    }
    CreateContext(title, RoundToInt(width * scale), RoundToInt(height * scale),
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    TakeWindowSize();
    Application::openLink.Add(&Entity::Process(), [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0) Log::Error("{} can't be opened: {}", address, SDL_GetError());
    });
}

bool Display::HasWindow() {
    return context && !isOffscreen;
}

void Display::RequireContext() {
    if (context) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Drawing off screen needs nothing of the desktop. Where a display is set but no session bus, the video
    // library would try to start a bus through the display, and what that failed attempt leaves behind makes
    // the leak checker report a leak or crash at exit.
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Off-screen drawing is not available");
    CreateContext("", 1, 1, SDL_WINDOW_HIDDEN);
    isOffscreen = true;
}

void Display::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_Quit();
}

Display::Status Display::PollEvents(double seconds) {
    if (seconds > 0) {
        PresentHeldFrame();
        SDL_WaitEventTimeout(nullptr, CeilToInt(seconds * 1000));
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return status;
}

int Display::RefreshRate() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Display::Present(int verticalSyncCount) {
    heldFrame.reset();
    if (std::exchange(swapInterval, verticalSyncCount) != verticalSyncCount)
        SDL_GL_SetSwapInterval(swapInterval);
    SDL_GL_SwapWindow(window);
    if (const Uint64 now = SDL_GetTicks64(); now - lastTrim >= kTrimPeriodMs) {
        lastTrim = now;
        malloc_trim(0);
    }
}

void Display::PresentLater(int verticalSyncCount) {
    heldFrame = verticalSyncCount;
}

void Display::PresentHeldFrame() {
    if (heldFrame) Present(*heldFrame);
}

std::filesystem::path Display::UserDataFolder(const std::string& programName) {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath(nullptr, programName.c_str()),
                                                      SDL_free};
    if (!path) Fail("There is no folder for saved data");
    return path.get();
}

}  // namespace engine
