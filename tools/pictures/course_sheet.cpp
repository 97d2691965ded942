/*
 * Plays the levels of four groups in child processes, at most four at once, and pastes the two
 * pictures kept of each into one labelled sheet. The children hand their results over through a
 * temporary folder: each writes its frames under the course's stem, and the parent reads them back
 * by the same stem. Composing therefore waits until the last child has exited, and is skipped when
 * one has failed.
 */
#include <fmt/format.h>

#include "drive/overview.h"
#include "drive/pilot/level_trial.h"
#include "drive/pilot/pilot.h"
#include "engine/core/asset_files.h"
#include "engine/core/text.h"
#include "engine/render/graphics.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/font.h"
#include "pictures/pictures.h"

namespace pictures {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// The groups in the order that a player meets them.
const std::vector<std::string> kGroups = {"arena", "casual", "story", "seasonal"};

constexpr int kPlayingAtOnce = 4;
constexpr app::Options::Size kFrameSize{320, 320};
constexpr double kSecondsIntoPlay = 5;
constexpr int kLevelsPerRow = 8;
constexpr int kPanel = 128;
constexpr int kGap = 6;
constexpr int kLabel = 18;
constexpr float kLabelPixelsPerEm = 14;
constexpr Pixel kBackground{255, 255, 255, 255};
constexpr Pixel kInk{30, 30, 40, 255};

struct Course {
    std::string asset;   // such as "levels/casual/01.level.json"
    std::string label;   // such as "casual 01"
    std::string frames;  // the stem of its kept frames
};

// Every level a player can meet, grouped as the game is, each group in its own order.
std::vector<Course> ShippedCourses() {
    std::vector<Course> courses;
    for (const std::string& asset : AssetFiles::List("levels")) {
        const std::vector<std::string> parts = Split(asset, "/");
        // The count of parts guarantees a group and a file name below "levels", so parts[1] exists
        // here and in the rank further down.
        if (!asset.ends_with(".level.json") || parts.size() < 3) continue;
        if (std::ranges::find(kGroups, parts[1]) == kGroups.end()) continue;
        // "Level.07.level.json" and "07.level.json" alike give "07".
        std::string number = parts.back().substr(0, parts.back().size() - std::size(".level.json") + 1);
        if (const size_t dot = number.rfind('.'); dot != std::string::npos) number = number.substr(dot + 1);
        const std::string label = parts[1] + " " + number;
        courses.push_back({asset, label, parts[1] + "_" + number});
    }
    const auto rank = [](const Course& course) {
        return std::ranges::find(kGroups, Split(course.asset, "/")[1]) - kGroups.begin();
    };
    // A stable sort by group alone leaves the courses of one group in the order in which List gave
    // them.
    std::ranges::stable_sort(courses, {}, rank);
    return courses;
}

// Keeps FRAMES_overview.png and, some seconds into the pilot's play, FRAMES_play.png.
void Photograph(const Course& course, const fs::path& folder) {
    // Declared before the driver, so the folder is destroyed after it and outlives the game that
    // stores its data there.
    const TemporaryFolder data;
    drive::DriverOptions options;
    options.levelFile = AssetFiles::Locate(course.asset);
    options.game.scene = drive::TrackSceneFor(*options.levelFile);
    options.game.size = kFrameSize;
    options.game.dataFolder = data.Path();
    drive::Driver driver{options};
    driver.Wait(0.5);
    const auto keep = [&](const Bitmap& picture, const std::string& suffix) {
        const fs::path file = folder / (course.frames + suffix);
        if (!picture.Write(file)) throw std::runtime_error{"the picture can't be kept: " + file.string()};
    };
    keep(drive::TakeOverview(), "_overview.png");
    bool isTaken = false;
    // The limit of 5.1 seconds leaves room for a frame at or just past 5, and the flag keeps only
    // the first of them.
    drive::RunPilot(driver, {.limitSeconds = kSecondsIntoPlay + 0.1, .onFrame = [&](double seconds) {
                                 if (isTaken || seconds < kSecondsIntoPlay) return;
                                 keep(Graphics::Capture(), "_play.png");
                                 isTaken = true;
                             }});
    // Play can end before the fifth second. The picture is then taken from where it stopped, since
    // Compose reads both files of every course.
    if (!isTaken) keep(Graphics::Capture(), "_play.png");
}

// Writes the line in ink, its middle at `centreX` and its baseline at `baseline`, counted from the bottom.
void Label(Bitmap& sheet, const std::string& line, int centreX, int baseline) {
    // A first pass measures the line so that it can be centred. Advances are in ems: if they add
    // up to 4, the line is 56 pixels wide and the pen starts 28 left of the centre.
    float width = 0;
    for (const char character : line)
        width += Font::Advance(character, FontWeight::Medium) * kLabelPixelsPerEm;
    float pen = static_cast<float>(centreX) - width / 2;
    for (const char character : line) {
        const GlyphImage glyph = Font::Rasterize(character, FontWeight::Medium, kLabelPixelsPerEm, 0, 0);
        const int left = RoundToInt(pen) + glyph.offset.x;
        // Glyph rows run downwards but sheet rows count upwards, so y is subtracted from the top
        // row. With a baseline of 100, an offset of 0 and a height of 10, the top is 109 and the
        // last row lands on 100.
        const int top = baseline + glyph.offset.y + glyph.size.y - 1;
        for (int y = 0; y < glyph.size.y; ++y) {
            for (int x = 0; x < glyph.size.x; ++x) {
                // Pixels beyond the sheet are dropped, so a long label is cut off instead of
                // writing out of bounds.
                if (left + x < 0 || left + x >= sheet.Width() || top - y < 0 || top - y >= sheet.Height())
                    continue;
                // Coverage mixes ink into what is already there: 0 leaves the pixel, 255 gives
                // pure ink, and 51 turns a white red channel into (255 * 204 + 30 * 51) / 255 =
                // 210.
                const int cover = glyph.coverage[static_cast<size_t>(y) * glyph.size.x + x];
                Pixel& pixel = sheet.At(left + x, top - y);
                pixel.r = static_cast<std::uint8_t>((pixel.r * (255 - cover) + kInk.r * cover) / 255);
                pixel.g = static_cast<std::uint8_t>((pixel.g * (255 - cover) + kInk.g * cover) / 255);
                pixel.b = static_cast<std::uint8_t>((pixel.b * (255 - cover) + kInk.b * cover) / 255);
            }
        }
        pen += Font::Advance(character, FontWeight::Medium) * kLabelPixelsPerEm;
    }
}

Bitmap Compose(const std::vector<Course>& courses, const fs::path& frames) {
    constexpr int kCellWidth = 2 * kPanel + kGap / 2;
    constexpr int kCellHeight = kLabel + kPanel;
    // Rounds up, so that 9 courses get (9 + 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(courses.size()) + kLevelsPerRow - 1) / kLevelsPerRow;
    Bitmap sheet{kLevelsPerRow * (kCellWidth + kGap) + kGap, rows * (kCellHeight + kGap) + kGap, kBackground};
    for (size_t index = 0; index < courses.size(); ++index) {
        const int x = kGap + static_cast<int>(index % kLevelsPerRow) * (kCellWidth + kGap);
        // Rows go down the sheet, whose rows count up from the bottom.
        const int y = sheet.Height() - (kGap + kCellHeight) * (static_cast<int>(index / kLevelsPerRow) + 1);
        Label(sheet, courses[index].label, x + kCellWidth / 2, y + kPanel + 5);
        const fs::path stem = frames / courses[index].frames;
        sheet.Paste(Bitmap::Read(stem.string() + "_overview.png").Resized(kPanel, kPanel), x, y);
        sheet.Paste(Bitmap::Read(stem.string() + "_play.png").Resized(kPanel, kPanel), x + kPanel + kGap / 2,
                    y);
    }
    return sheet;
}

}  // namespace

bool WriteCourseSheet(const fs::path& file) {
    const std::vector<Course> courses = ShippedCourses();
    const TemporaryFolder frames;
    int running = 0;
    bool isClean = true;
    for (const Course& course : courses) {
        if (running == kPlayingAtOnce) {
            // The wait stands before the && so that it happens even after a failure; the other way
            // round, children would go uncollected while `running` still fell.
            isClean = AwaitApart(-1) && isClean;
            --running;
        }
        // The child leaves through _exit, so its copy of `frames` is never destroyed and the
        // folder stays for the parent and the other children.
        StartApart([&] {
            try {
                Photograph(course, frames.Path());
            } catch (const std::exception& error) {
                throw std::runtime_error{course.asset + ": " + error.what()};
            }
        });
        ++running;
    }
    for (; running > 0; --running) isClean = AwaitApart(-1) && isClean;
    return isClean && Compose(courses, frames.Path()).Write(file);
}

}  // namespace pictures
