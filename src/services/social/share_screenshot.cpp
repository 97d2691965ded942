/*
 * Fills a result card's texts and pictures, captures it with a dedicated camera, and writes the
 * bitmap to one fixed file that each new card overwrites. The static entry points split the time,
 * work out the points and pass them to the scene's instance. From there the work is done either in
 * one go or by a routine that waits between the steps; both use the same Render and Write. The
 * flag hasScreenshot decides whether the file's path is given out.
 */
#include "services/social/share_screenshot.h"

#include "economy/economy.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/utils.h"

namespace services {

using economy::Economy;

// What a card shows.
struct ShareScreenshot::Result {
    std::string levelNumber;
    std::array<int, 3> time;
    int points;
    bool isRecord;
};

void ShareScreenshot::Describe(Fields<ShareScreenshot>& fields) {
    fields.Add("grayColor", &ShareScreenshot::grayColor);
    fields.Add("cam", &ShareScreenshot::cam);
    fields.Add("levelNumberText", &ShareScreenshot::levelNumberText);
    fields.Add("levelTimeText", &ShareScreenshot::levelTimeText);
    fields.Add("pointsImage", &ShareScreenshot::pointsImage);
    fields.Add("newRecordImage", &ShareScreenshot::newRecordImage);
    fields.Add("hasScreenshot", &ShareScreenshot::hasScreenshot);
    fields.Add("width", &ShareScreenshot::width);
    fields.Add("height", &ShareScreenshot::height);
}

void ShareScreenshot::Awake() {
    // Disabled so that it doesn't draw with the normal frames; Render captures from it on demand.
    if (cam) cam->SetEnabled(false);
    // The first card to wake stays the instance, and a later one destroys its own object.
    if (instance) return object.Destroy();
    instance = this;
}

std::string ShareScreenshot::screenshotImagePath() {
    return instance && instance->hasScreenshot ? (Application::dataFolder / screenshotFileName).string() : "";
}

void ShareScreenshot::TakeScreenshotInstant(int levelNumber, float levelTime, bool isRecord) {
    if (!instance) return;
    const auto [m, s, h] = Utils::GetSplitedTime(levelTime);
    const int points = Economy::GetNumberOfPointsForTime(levelNumber, levelTime);
    instance->TakeScreenShotIInstant(std::to_string(levelNumber), m, s, h, points, isRecord);
}

void ShareScreenshot::TakeScreenshot(int levelNumber, float levelTime, bool isRecord) {
    if (!instance) return;
    const auto [m, s, h] = Utils::GetSplitedTime(levelTime);
    instance->TakeScreenShotI(levelNumber, m, s, h, Economy::GetNumberOfPointsForTime(levelNumber, levelTime),
                              isRecord);
}

void ShareScreenshot::TakeScreenShotIInstant(std::string levelNumber, int m, int s, int h, int points,
                                             bool isRecord) {
    // The camera is the one part that may be absent; the texts and pictures are used in Render
    // without a check.
    if (cam) Write(Render({std::move(levelNumber), {m, s, h}, points, isRecord}));
}

void ShareScreenshot::TakeScreenShotI(int levelNumber, int m, int s, int h, int points, bool isRecord) {
    StartRoutine(RenderAndWriteLater({std::to_string(levelNumber), {m, s, h}, points, isRecord}));
}

// The result is taken by value so that the routine owns it across its waits. A reference would
// outlive the temporary that TakeScreenShotI passes.
Routine ShareScreenshot::RenderAndWriteLater(Result result) {
    // Drawing and writing fall in separate frames, so their costs don't add up in one. The camera
    // is checked after the wait, just before it is needed.
    co_await NextFrame{};
    if (!cam) co_return;
    const Bitmap card = Render(result);
    co_await NextFrame{};
    Write(card);
}

Bitmap ShareScreenshot::Render(const Result& result) {
    levelNumberText->text = result.levelNumber;
    // Two digits at least: 1, 7 and 45 become "01", "07" and "45". The card needs a text for each
    // of the three parts, since at() throws when one is missing.
    for (size_t part = 0; part < result.time.size(); ++part)
        levelTimeText.at(part)->text = fmt::format("{:02}", result.time[part]);
    for (int star = 0; star < std::ssize(pointsImage); ++star) {
        // With 2 points, stars 0 and 1 are white and star 2 is gray. Every star is set each time,
        // so nothing remains from an earlier card.
        const bool isEarned = star < result.points;
        pointsImage[star]->color = isEarned ? Color::White() : grayColor;
        pointsImage[star]->grey = !isEarned;  // or the tint would turn gold to brown
    }
    newRecordImage->object.SetActive(result.isRecord);

    Bitmap card = Graphics::Capture(*cam, width, height);
    hasScreenshot = true;
    return card;
}

// After a failure the file is missing or shows an earlier result, so it must not be offered.
void ShareScreenshot::Write(const Bitmap& card) {
    hasScreenshot = card.Write(Application::dataFolder / screenshotFileName);
}

}  // namespace services
