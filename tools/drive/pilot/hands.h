#pragma once

namespace drive {

// What the pilot's eyes and hands can do. The precise pilot is quicker and surer than any person.
struct Hands {
    // It decides on what it saw that long ago.
    float reactionSeconds = 0;
    int mostStrokesPerSecond = 4;
    // Each stroke misses its length, and its direction sideways, by an even share of up to this.
    float worstMiss = 0;
    // A correction that would need a shorter stroke than this share of the screen's longer side is not made.
    float shortestStroke = 0;
    // A stroke keeps its direction in the world while the view turns, and is cut short when the ball lands,
    // as no finger could.
    bool correctsMidStroke = true;

    static constexpr Hands Human() {
        return {.reactionSeconds = 0.25f,
                .mostStrokesPerSecond = 3,
                .worstMiss = 0.15f,
                .shortestStroke = 0.03f,
                .correctsMidStroke = false};
    }
};

}  // namespace drive
