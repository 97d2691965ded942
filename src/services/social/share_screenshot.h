#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

namespace engine {
class Bitmap;
class Camera;
class Image;
class Text;
}  // namespace engine

namespace services {

// Draws the card that shows a finished level's result, off screen, into a picture in the data folder.
class ShareScreenshot : public Component {
public:
    static void Describe(Fields<ShareScreenshot>& fields);

    // The card's file; empty until this scene has drawn one.
    static std::string screenshotImagePath();

    // At once, or spread over three frames. Neither does anything in a scene without a card.
    static void TakeScreenshotInstant(int levelNumber, float levelTime, bool isRecord);
    static void TakeScreenshot(int levelNumber, float levelTime, bool isRecord);
    // The same from the minutes, seconds and hundredths.
    void TakeScreenShotIInstant(std::string levelNumber, int m, int s, int h, int points, bool isRecord);
    void TakeScreenShotI(int levelNumber, int m, int s, int h, int points, bool isRecord);

private:
    struct Result;

    static constexpr char screenshotFileName[] = "share_screenshot.png";

    void Awake() override;
    Routine RenderAndWriteLater(Result result);
    Bitmap Render(const Result& result);
    void Write(const Bitmap& card);

    static inline Ref<ShareScreenshot> instance;

    Color grayColor{0.3515625f, 0.3515625f, 0.3515625f, 1};  // of a star that wasn't earned
    Ref<Camera> cam;
    Ref<Text> levelNumberText;
    std::vector<Ref<Text>> levelTimeText;  // minutes, seconds, hundredths
    std::vector<Ref<Image>> pointsImage;
    Ref<Image> newRecordImage;
    bool hasScreenshot = false;
    int width = 990;
    int height = 612;
};

}  // namespace services
