#include "engine/runtime/frame_pacer.h"

#include <thread>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/display/display.h"
#include "engine/render/frame_digest.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// The sleep is a little shorter than the display's own wait, so that it never fights a working vertical sync.
constexpr double kSleepShare = 0.99;
constexpr double kLongestUnchanged = 1;  // seconds
constexpr std::chrono::milliseconds kLongestHeld{100};

// Every frame stays on screen for a whole number of refreshes, or motion would judder.
int RefreshesPerFrame(int refreshRate) {
    if (Application::verticalSyncCount > 0) return Application::verticalSyncCount;
    if (Application::targetFrameRate <= 0) return 1;
    return std::max(1, (refreshRate + 1) / Application::targetFrameRate);
}

}  // namespace

double FramePacer::BeginFrame() {
    const Clock::time_point before = std::exchange(lastFrame, Clock::now());
    return std::chrono::duration<double>{lastFrame - before}.count();
}

bool FramePacer::IsDrawDue() {
    if (Time::Scale() != 0) {
        shownDigest.reset();
        return true;
    }
    const std::uint64_t digest = DigestFrame();
    if (digest == shownDigest && Time::RealNow() - shownAt < kLongestUnchanged) return false;
    shownDigest = digest;
    shownAt = Time::RealNow();
    return true;
}

void FramePacer::Present(bool isDrawn) {
    const int refreshRate = isUncapped ? 0 : Display::RefreshRate();
    const int refreshes = isUncapped ? 0 : RefreshesPerFrame(refreshRate);
    const Clock::duration period =
        isUncapped ? Clock::duration{}
                   : std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>{kSleepShare * refreshes / refreshRate});
    const Clock::time_point now = Clock::now();
    // A frame that leaves no time to sleep is shown while the renderer works on the next one's shadows. A
    // slow one, as when a level is built, is shown at once: the next may be as slow.
    const bool isLate = deadline + period <= now;
    if (!isDrawn) {
        Display::PresentHeldFrame();
    } else if (isLate && now - lastFrame < kLongestHeld && !Scenes::IsLoadRequested()) {
        Display::PresentLater(refreshes);
    } else {
        Display::Present(refreshes);
    }
    if (isUncapped) return;
    deadline = std::max(deadline + period, Clock::now());
    std::this_thread::sleep_until(deadline);
}

}  // namespace engine
