#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/storage/temporary_folder.h"

namespace bench {

// Times in milliseconds, with the statistics the figures are given in.
struct Times {
    std::vector<double> values;

    double Median() const { return Percentile(50); }
    // The nearest rank; 0 without values.
    double Percentile(double percent) const;
};

// What one drawn frame of play took, in milliseconds, and what it did.
struct FrameParts {
    double seconds = 0;  // of play, when it began
    double whole = 0;
    double update = 0;      // everything but the drawing
    double submit = 0;      // handing the frame to the renderer
    double submitWork = 0;  // the processor time of that on the game's own thread
    double wait = 0;        // then, until the picture was drawn
    double drawWork = 0;    // the processor time of the drawing, on all of the renderer's threads
    int programsLinked = 0;
    int meshesUploaded = 0;
    int cellsBuilt = 0;
    double peakMegabytes = 0;  // of the process so far, after the frame
};

// The frames of one play, parted by whether they were drawn.
struct PlayTimes {
    Times drawnFrames;     // the whole frame, its update and its drawing
    Times undrawnFrames;   // the update alone
    Times drawing;         // the drawing alone
    Times drawingWork;     // the processor time of the drawing, on all of the renderer's threads
    Times submitting;      // handing the frame to the renderer, before waiting for it to be drawn
    Times submittingWork;  // the processor time of that on the game's own thread
    Times drawCalls, triangles;
    std::vector<FrameParts> drawnParts;  // in order
    bool finished = false;
    double seconds = 0;  // of play
};

// The real game in the driver, on its virtual clock, from the start scene on, at the phone's 540 x 960; an
// arena level from its track, at 1280 x 720. The data folder is new and is removed with the session.
class GameSession {
public:
    struct Setup {
        std::vector<std::string> preferences;  // KEY=VALUE
        std::optional<std::filesystem::path> levelFile;
    };

    explicit GameSession(const Setup& setup = {});
    ~GameSession();

    drive::Driver& Driver() { return *driver; }

    // Draws every `drawEvery`th frame from now on, as the window would; 0 draws none.
    void DrawEvery(int drawEvery);
    // Lets the home screen settle with drawing, then plays the level that is due with the pilot and times
    // the frames in which the ball is in play.
    PlayTimes Play(double limitSeconds);

private:
    engine::TemporaryFolder folder;
    std::unique_ptr<drive::Driver> driver;
    int drawEvery = 0;
    long frame = 0;
    bool drewThisFrame = false;
    PlayTimes* timing = nullptr;
    FrameParts parts;  // of the frame that is being drawn
};

// The process's resident memory and the allocator's live bytes now, in megabytes.
double ResidentMegabytes();
double HeapMegabytes();

}  // namespace bench
