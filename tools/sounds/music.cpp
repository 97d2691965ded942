/*
 * Renders the game's five pieces of music. Each piece is a function that writes its themes as
 * tunes over chords, in the notation of score.h, adds them to a Song phrase by phrase with a set
 * of backing lines, and returns what Loop gives. Many backing lines are short patterns in degrees
 * of the chord, so one set can serve several themes. Order matters inside a function: SetBarLength
 * comes before the phrases it times, and the last phrase has to lead back into the first.
 */
#include "catalogue.h"
#include "synth/song.h"

namespace sounds {
namespace {

using namespace synth;

// One instrument can serve several players: kMarimba and kLowMarimba both use Marimba, and
// kMusicBox and kTwinkle both use MusicBox. The pieces share these players, so a change here is
// heard wherever the name occurs.
constexpr Player kMarimba{Marimba, 1, -0.1};
constexpr Player kMusicBox{MusicBox, 0.65, 0.1, 0.4};
constexpr Player kBell{Bell, 0.75, -0.1, 0.4};
constexpr Player kFlute{Flute, 0.75, 0.1, 0.35};
constexpr Player kLowMarimba{Marimba, 0.33, -0.5};
constexpr Player kGuitar{Pluck, 0.36, 0.5, 0.25};
constexpr Player kTwinkle{MusicBox, 0.13, -0.6, 0.6, "G5"};
constexpr Player kPad{Pad, 0.14, 0, 0.5, "F3"};
constexpr Player kBass{Bass, 0.5, 0, 0.02, "E2"};
// Kick, Brush, Shaker and SleighBells ignore the pitch they are given, so their rows are written
// with x, which reads as 0 Hz.
constexpr Player kKick{Kick, 0.6, 0, 0};
constexpr Player kBrush{Brush, 0.4, -0.2, 0.2};
constexpr Player kShaker{Shaker, 0.24, 0.45, 0.1};
// WoodBlock does use its pitch, so its rows name notes such as G5. An x would give sines of 0 Hz,
// which are silent.
constexpr Player kWoodBlock{WoodBlock, 0.22, -0.45};
constexpr Player kSleigh{SleighBells, 0.26, 0.4, 0.2};

// A tune and the chords under it.
struct Theme {
    // One word for each bar, so the number of words sets the length of the phrase. Both views
    // point at string literals, which live as long as the program; a Theme made from a temporary
    // string would dangle.
    std::string_view chords;
    std::string_view tune;
};

// Covers the usual case of one lead with one tune. A phrase with a second player on top calls
// AddPhrase itself, as the end of Stroll does.
void Add(Song& song, const Theme& theme, const Player& lead, const std::vector<Line>& backing) {
    song.AddPhrase(theme.chords, backing, {{lead, theme.tune}});
}

// The main game: a stroll in C major.
std::vector<Signal> Stroll() {
    // A comma splits a bar between two chords. In Em,Am steps 0 to 3 lie over Em and steps 4 to 7
    // over Am, so the tune turns to A5 at step 4. The closing G leads to the C that opens kAnswer.
    constexpr Theme kQuestion{"C Em F C Dm G Em,Am Dm,G",
                              "E5 .  G5 E5 _  C5 D5 E5 | G5 .  .  B4 .  .  E5 .  | A5 .  F5 A5 _  C6 A5 F5 | "
                              "G5 .  .  E5 .  .  _  _  | F5 .  D5 F5 _  A5 G5 F5 | D5 .  .  B4 .  D5 G5 .  | "
                              "G5 .  E5 .  A5 .  E5 C5 | D5 .  F5 .  D5 .  _  _  |"};
    // Ends on C, the home chord, so it can also close the piece before the loop returns to the
    // opening C.
    constexpr Theme kAnswer{"C Em F Am Dm G F,G C",
                            "E5 .  G5 E5 _  C5 D5 E5 | G5 .  .  B4 .  .  E5 G5 | A5 .  F5 A5 _  C6 D6 C6 | "
                            "A5 .  .  E5 .  .  _  _  | F5 .  D5 F5 _  A5 G5 F5 | G5 .  .  D5 .  G5 B5 .  | "
                            "A5 .  F5 .  D5 .  B4 D5 | C5 .  .  .  _  _  _  _  |"};
    constexpr Theme kView{"F G Em Am Dm G C,Am Dm,G",
                          "C6 .  .  A5 .  .  F5 A5 | B5 .  .  G5 .  .  D5 .  | E5 G5 B5 .  .  .  G5 .  | "
                          "A5 .  .  .  E5 .  _  _  | F5 .  .  A5 .  .  D6 C6 | B5 .  .  G5 .  .  A5 B5 | "
                          "C6 .  G5 .  A5 .  E5 .  | F5 .  A5 .  G5 .  .  _  |"};
    constexpr Theme kRest{"Am Em F C Am Em F G",
                          "E6 .  .  .  C6 .  A5 .  | B5 .  .  .  G5 .  .  .  | A5 .  C6 .  F6 .  E6 D6 | "
                          "E6 .  .  .  .  .  _  _  | C6 .  .  .  A5 .  E5 .  | G5 .  .  .  B5 .  .  .  | "
                          "A5 .  .  G5 F5 .  A5 .  | G5 .  .  .  D5 .  _  _  |"};

    // A degree takes its chord at the step where its note starts. The pad is four steps long and
    // so strikes twice a bar; in Dm,G the second strike falls on step 4 and gets G.
    const std::vector<Line> light{{kBass, "1 . . _ 5 . 1 _"},
                                  {kGuitar, "_ _ 1+3+5 _ _ _ 1+3+5 _"},
                                  {kPad, "1+5+10 . . ."},
                                  {kShaker, "_ x"}};
    const std::vector<Line> full{{kBass, "1 . . 1 5 . 1 _"}, {kGuitar, "_ _ 1+3+5 _ _ 1+3+5 _ 3+5"},
                                 {kPad, "1+5+10 . . ."},     {kShaker, "x"},
                                 {kKick, "x _ _ _"},         {kBrush, "_ _ x _"}};
    // The bass plays its four steps twice a bar, so in C,Am it gives 1 and 5 of C, then 1 and 5 of
    // Am.
    const std::vector<Line> flowing{{kBass, "1 . . 5"},    {kLowMarimba, "1 5 8 5 10 8 5 3"},
                                    {kPad, "1+3+5 . . ."}, {kShaker, "x"},
                                    {kKick, "x _ _ _"},    {kWoodBlock, "_ _ G5 _ _ _ G5 C5"}};
    // This pad strikes once in eight steps and would hold the first chord through a split bar. It
    // fits kRest, which has no commas in its chords.
    const std::vector<Line> still{
        {kBass, "1 . . . . . 5 ."}, {kGuitar, "1 5 8 10 . 8 5 ."}, {kPad, "1+5+10 . . . . . . ."}};

    Song song{8, 0.16};
    // Five phrases of eight bars at 2.25 seconds make 90 seconds.
    song.SetBarLength(2.25);
    Add(song, kQuestion, kMarimba, light);
    Add(song, kAnswer, kMarimba, full);
    Add(song, kView, kFlute, flowing);
    Add(song, kRest, kMusicBox, still);
    // The twinkle line is one bar long and repeats over the phrase. Its notes start on steps 5 and
    // 6, in the second half of the bar, so in F,G they are degrees of G.
    song.AddPhrase(kAnswer.chords, full, {{kMarimba, kAnswer.tune}, {kTwinkle, "_ _ _ _ _ 5 8 _"}});
    return song.Loop();
}

// The arena game's map: a music box in F major.
std::vector<Signal> Daydream() {
    // Ends on C, as kClouds does, while kAnswer ends on F. With kAnswer last, the loop comes home
    // before it starts again on F.
    constexpr Theme kQuestion{"F Am Bb F Gm Dm Bb C",
                              "A5 .  .  C6 F6 .  C6 .  | E6 .  .  C6 A5 .  .  .  | D6 .  .  C6 Bb5 . F5 G5 | "
                              "A5 .  .  .  .  .  _  _  | Bb5 . .  A5 G5 .  D6 .  | A5 .  .  G5 F5 .  D5 .  | "
                              "F5 .  G5 .  Bb5 . D6 .  | C6 .  .  .  G5 .  _  _  |"};
    constexpr Theme kAnswer{"F Am Bb Dm Gm C Bb F",
                            "A5 .  .  C6 F6 .  C6 .  | E6 .  .  C6 A5 .  C6 .  | D6 .  .  E6 F6 .  D6 .  | "
                            "A5 .  .  .  .  .  _  _  | Bb5 . .  C6 D6 .  Bb5 . | G5 .  .  A5 G5 .  E5 .  | "
                            "F5 .  .  .  D5 .  G5 .  | F5 .  .  .  .  .  _  _  |"};
    constexpr Theme kClouds{"Dm Bb F C Dm Bb Gm C",
                            "D5 .  F5 .  A5 .  .  .  | Bb5 . A5 .  F5 .  .  .  | C5 .  F5 .  A5 .  G5 F5 | "
                            "G5 .  .  .  .  .  _  _  | D5 .  F5 .  A5 .  C6 .  | D6 .  .  .  Bb5 . F5 .  | "
                            "G5 .  .  A5 Bb5 . G5 .  | E5 .  .  .  G5 .  .  _  |"};

    // Pad and bass are the same under all three themes. The pad strikes once a bar, so a theme
    // with a split bar would need a shorter pattern.
    const Line pad{kPad, "1+5+10 . . . . . . ."};
    const Line bass{kBass, "1 . . . . . 5 ."};
    Song song{8};
    // 24 bars of 2.7 seconds make 64.8 seconds.
    song.SetBarLength(2.7);
    Add(song, kQuestion, kMusicBox, {pad, bass, {kGuitar, "1 . 5 . 8 . 5 ."}});
    Add(song, kClouds, kFlute, {pad, bass, {kLowMarimba, "1 5 8 5 10 5 8 5"}, {kShaker, "_ _ x _"}});
    Add(song, kAnswer, kMusicBox, {pad, bass, {kGuitar, "1 5 8 10 . 8 5 3"}, {kShaker, "_ _ x _"}});
    return song.Loop();
}

// The seasonal level: a sleigh ride in G major, six steps to the bar.
std::vector<Signal> SleighRide() {
    // Each bar holds six words, in step with Song{6} below. Patterns in this piece are 1, 3 or 6
    // steps long, so that they divide the bar.
    constexpr Theme kQuestion{
        "G Bm C G Am Em Am D",
        "B5 .  D6 G6 .  D6 | F#6 . D6 B5 .  .  | C6 .  E6 G6 E6 C6 | D6 .  .  B5 .  .  | "
        "A5 .  C6 E6 .  C6 | B5 .  G5 E5 .  G5 | A5 B5 C6 E6 .  C6 | A5 .  .  D5 .  .  |"};
    // C,D splits its bar after step 2: step 3 gives 3 * 2 / 6 = 1, the second chord, just as the
    // tune reaches F#5.
    constexpr Theme kAnswer{
        "G Bm C Em Am G C,D G",
        "B5 .  D6 G6 .  D6 | F#6 . D6 B5 .  D6 | E6 .  C6 G6 .  E6 | B5 .  .  G5 .  .  | "
        "C6 B5 A5 E6 .  C6 | D6 .  B5 G5 .  B5 | C6 .  E5 F#5 . A5 | G5 .  .  .  .  _  |"};
    constexpr Theme kSnowfall{
        "Em C G D Em C Am D",
        "G5 .  .  B5 .  A5 | G5 .  .  E5 .  .  | D5 .  G5 B5 .  G5 | A5 .  .  .  .  _  | "
        "G5 .  .  B5 .  D6 | E6 .  .  C6 .  G5 | A5 .  B5 C6 .  A5 | F#5 . .  A5 .  _  |"};

    const std::vector<Line> trot{
        {kBass, "1 . _ 5 . _"}, {kGuitar, "_ 1+3 3+5"}, {kPad, "1+5+10 . ."}, {kSleigh, "x _ x"}};
    const std::vector<Line> gallop{{kBass, "1 . 1 5 . _"}, {kGuitar, "_ 1+3 3+5"}, {kPad, "1+5+10 . ."},
                                   {kSleigh, "x"},         {kKick, "x _ _"},       {kWoodBlock, "G5 _ D5"}};
    // The pad holds for a whole bar here, so this backing suits kSnowfall and kQuestion but not
    // the split bar of kAnswer, which has gallop with its pad of three steps.
    const std::vector<Line> glide{{kBass, "1 . . . . 5"},
                                  {kLowMarimba, "1 5 8 10 8 5"},
                                  {kPad, "1+3+5 . . . . ."},
                                  {kSleigh, "x _ _"},
                                  {kTwinkle, "_ _ _ 8 5 3"}};

    Song song{6};
    // Six phrases of eight bars at 1.35 seconds make 64.8 seconds. Three themes are enough for
    // them, because each comes twice.
    song.SetBarLength(1.35);
    Add(song, kQuestion, kBell, trot);
    Add(song, kAnswer, kBell, gallop);
    Add(song, kSnowfall, kFlute, glide);
    Add(song, kQuestion, kMusicBox, glide);
    Add(song, kSnowfall, kMarimba, trot);
    Add(song, kAnswer, kBell, gallop);
    return song.Loop();
}

// The arena game: a race in G major. A level starts it at 0, 31.4, 75 or 129.37 seconds, so a section begins
// at each of those; their tempos differ by a hundredth to make the bars come out even.
std::vector<Signal> Race() {
    constexpr Theme kQuestion{"G D Em C G D C D",
                              "D5 G5 _  B5 _  G5 A5 B5 | A5 .  _  F#5 _ D5 .  _  | E5 G5 _  B5 _  G5 B5 D6 | "
                              "C6 .  _  G5 _  E5 .  _  | D5 G5 _  B5 _  D6 B5 G5 | A5 .  F#5 A5 _ D6 .  _  | "
                              "E6 .  C6 G5 _  E5 G5 C6 | A5 .  .  .  _  _  _  _  |"};
    constexpr Theme kAnswer{"G D Em C Am Bm C,D G",
                            "D5 G5 _  B5 _  G5 A5 B5 | A5 .  _  F#5 _ D5 .  _  | E5 G5 _  B5 _  G5 B5 D6 | "
                            "E6 .  _  C6 _  G5 .  _  | A5 C6 _  E6 _  C6 B5 A5 | B5 .  F#5 B5 _ D6 .  _  | "
                            "C6 .  G5 E5 F#5 . A5 .  | G5 .  .  .  _  _  _  _  |"};
    constexpr Theme kChase{"Em C G D Em C Am Bm",
                           "E5 _  E5 G5 _  E5 B4 _  | C5 _  E5 G5 _  A5 G5 E5 | D5 _  D5 G5 _  D5 B4 _  | "
                           "A4 _  D5 F#5 _ A5 F#5 D5 | E5 _ E5 G5 _  B5 G5 _  | C6 _  B5 G5 _  E5 G5 _  | "
                           "A5 _  E5 C5 _  E5 A5 _  | F#5 . .  D5 .  .  B4 .  |"};
    constexpr Theme kFlight{"C D Bm Em Am D G G",
                            "G5 .  .  .  E5 .  G5 .  | A5 .  .  .  .  .  F#5 A5 | B5 . .  .  F#5 . D6 .  | "
                            "B5 .  .  A5 G5 .  .  _  | C6 .  .  .  A5 .  E5 .  | F#5 . .  G5 A5 .  D6 .  | "
                            "B5 .  .  .  .  .  A5 B5 | G5 .  .  .  .  .  _  _  |"};
    // Six bars, not eight, and the divisor 22 below counts on it. The first three bars are one
    // rising figure, moved from Am to Bm to C.
    constexpr Theme kClimb{"Am Bm C Am D D",
                           "A4 C5 E5 A5 _  E5 A5 _  | B4 D5 F#5 B5 _ F#5 B5 _ | C5 E5 G5 C6 _  G5 C6 _  | "
                           "E6 .  C6 .  A5 .  E5 .  | F#5 . A5 .  D6 .  A5 .  | F#5 . .  .  _  _  _  _  |"};
    constexpr Theme kBreath{"C G Am Em C G Am D",
                            "E6 .  .  G6 .  .  E6 .  | D6 .  .  B5 .  .  G5 .  | C6 .  .  E6 .  .  C6 .  | "
                            "B5 .  .  .  .  .  _  _  | G5 .  .  C6 .  .  E6 .  | D6 .  .  G6 .  .  D6 .  | "
                            "C6 .  B5 .  A5 .  E5 .  | F#5 . .  .  A5 .  _  _  |"};
    // Four bars, which the divisor 28 below counts on.
    constexpr Theme kRunUp{"Am C D D",
                           "E5 _  E5 A5 _  E5 A5 _  | G5 _  G5 C6 _  G5 C6 _  | A5 _  A5 D6 _  A5 D6 _  | "
                           "D6 A5 F#5 D5 _ _  _  _  |"};

    const Line pad{kPad, "1+5+10 . . ."};
    const std::vector<Line> jog{pad,
                                {kBass, "1 . _ 1 _ 1 5 _"},
                                {kGuitar, "_ 1+3+5 _ _"},
                                {kKick, "x _ _ _"},
                                {kBrush, "_ _ x _"},
                                {kShaker, "_ x"}};
    const std::vector<Line> sprint{pad,
                                   {kBass, "1 _ 1 8 1 _ 5 1"},
                                   {kGuitar, "_ 1+3+5"},
                                   {kKick, "x _"},
                                   {kBrush, "_ _ x _"},
                                   {kShaker, "x"},
                                   {kTwinkle, "_ _ _ _ _ _ 5 8"}};
    // Bass, guitar and kick share steps 0, 3 and 6, and the wood block answers on 2, 5 and 7.
    // Moving one line alone breaks this interlocking.
    const std::vector<Line> prowl{pad,
                                  {kBass, "1 . . 1 . . 5 ."},
                                  {kGuitar, "1+5 _ _ 3+8 _ _ 1+5 _"},
                                  {kKick, "x _ _ x _ _ x _"},
                                  {kWoodBlock, "_ _ G5 _ _ D5 _ G5"},
                                  {kShaker, "x"}};
    const std::vector<Line> soar{pad,
                                 {kBass, "1 . . 1 5 . 1 ."},
                                 {kLowMarimba, "1 5 8 5 10 8 5 8"},
                                 {kKick, "x _ _ _"},
                                 {kBrush, "_ _ x _"},
                                 {kShaker, "x"}};
    const std::vector<Line> coast{
        pad, {kBass, "1 . . . . . 5 ."}, {kGuitar, "1 5 8 10 8 5 8 5"}, {kShaker, "_ x"}};

    Song song{8};
    // Two themes of 8 bars at 1.9625 seconds a bar fill 31.4 seconds. A divisor has to change
    // together with the number of bars in its section.
    song.SetBarLength(31.4 / 16);
    Add(song, kQuestion, kMarimba, jog);
    Add(song, kAnswer, kMarimba, sprint);

    // kChase, kFlight and kClimb have 8 + 8 + 6 = 22 bars, of about 1.982 seconds. Two more bars
    // with the same divisor would push the start at 75 seconds to nearly 79.
    song.SetBarLength((75 - 31.4) / 22);
    Add(song, kChase, kMarimba, prowl);
    Add(song, kFlight, kFlute, soar);
    Add(song, kClimb, kMarimba, jog);

    // The four themes have 8 + 8 + 8 + 4 = 28 bars, of about 1.942 seconds, which reach from 75 to
    // 129.37.
    song.SetBarLength((129.37 - 75) / 28);
    Add(song, kQuestion, kBell, soar);
    Add(song, kBreath, kMusicBox, coast);
    Add(song, kChase, kBell, prowl);
    Add(song, kRunUp, kMarimba, jog);

    // The last 16 bars return to the opening's bar length, so the tempo doesn't jump where the
    // loop goes round. The whole lasts 129.37 + 31.4 = 160.77 seconds.
    song.SetBarLength(31.4 / 16);
    Add(song, kFlight, kFlute, sprint);
    Add(song, kAnswer, kMarimba, sprint);
    return song.Loop();
}

// The sample scenes: a short vamp.
std::vector<Signal> Vamp() {
    constexpr Theme kVamp{"Am F C G Am F G G",
                          "A4 .  C5 E5 _  C5 E5 _  | F5 .  .  C5 .  .  A4 .  | G4 .  C5 E5 _  G5 E5 _  | "
                          "D5 .  .  .  _  _  _  _  | A4 .  C5 E5 _  A5 E5 _  | F5 .  .  A5 .  .  F5 .  | "
                          "G5 .  D5 .  B4 .  D5 .  | B4 .  .  .  _  _  _  _  |"};
    Song song{8, 0.25};
    // Eight bars of 2 seconds make 16 seconds, with steps of a quarter of a second.
    song.SetBarLength(2);
    Add(song, kVamp, kMarimba, {{kBass, "1 . 5 _"}, {kGuitar, "_ _ 1+3+5 _"}, {kShaker, "_ x"}});
    return song.Loop();
}

}  // namespace

// Renders all five pieces anew on each call, since nothing is kept between calls.
std::vector<Recipe> Music() {
    // The game plays music at full volume, so it is made to lie under the effects.
    return {
        {"bg01", -26, Stroll()},      {"bmg_xmas_2", -24, SleighRide()}, {"music_menu", -26, Daydream()},
        {"music_arena", -26, Race()}, {"samples/Music01", -26, Vamp()},
    };
}

}  // namespace sounds
