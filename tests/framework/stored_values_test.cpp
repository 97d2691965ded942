/*
 * Checks values that are stored, counted or turned into text: dates in the preferences, currency
 * balances, the level timer, and the helpers for text, screens and bounds. The two fixture names
 * are aliases of one class and only group the tests. Helpers that depend on the screen read its
 * current size, so a test resizes it before asking.
 */
#include <climits>

#include "engine/core/application.h"
#include "framework/currency/currency_system.h"
#include "framework/game_time_keeper.h"
#include "framework/user_prefs.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace framework;
using namespace std::chrono_literals;
using StoredValuesTest = EngineTest;
using UtilsTest = EngineTest;

TEST_F(StoredValuesTest, ADateKeepsItsSecondsAndAnUnreadableOneGivesTheDefault) {
    const DateTime date = *ParseDate("2024-02-29 23:59:58");
    // The stored form has whole seconds, so the 750 ms are dropped.
    UserPrefs::setDate("date", date + 750ms);
    EXPECT_EQ(UserPrefs::getDate("date", {}), date);
    // In turn: nothing, no date, a 29 February outside a leap year, an hour past 23, and a
    // malformed date.
    for (const char* text : {"", "soon", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-257-01"}) {
        UserPrefs::setString("date", text);
        EXPECT_EQ(UserPrefs::getDate("date", date), date) << text;
    }
    // The key still holds text, which reads as the number 0; the default is only for a key that is
    // absent.
    EXPECT_EQ(UserPrefs::getInt("date", 7), 0);
    EXPECT_EQ(UserPrefs::getInt("absent", 7), 7);
}

TEST_F(StoredValuesTest, ABalanceIsNeitherOverdrawnNorOverflowed) {
    std::vector<bool> results;
    CurrencySystem::SetCurrency(0, 99);
    // 100 is refused and leaves the 99 untouched, so the second price can be paid exactly.
    for (int price : {100, 99})
        CurrencySystem::WithDraw(0, price, [&](bool paid) { results.push_back(paid); });
    EXPECT_THAT(results, testing::ElementsAre(false, true));
    EXPECT_EQ(CurrencySystem::GetCurrency(0), 0);

    for (int limit : {INT_MAX, INT_MIN}) {
        // Sums stop at the ends of the range. From INT_MAX the first INT_MIN gives -1, the second
        // would go below the range and is held at INT_MIN, and the third changes nothing.
        for (int i = 0; i < 3; ++i) CurrencySystem::AddCurrency(0, limit);
        EXPECT_EQ(CurrencySystem::GetCurrency(0), limit);
    }
}

TEST_F(StoredValuesTest, TheLevelTimerAddsItsSpansAndFreezesAtItsLimit) {
    const Ref<GameTimeKeeper> timer = GameTimeKeeper::GetInstance();
    timer->StartTimer();
    loop.RunFrame(63.37);
    timer->StopTimer();
    loop.RunFrame(10);
    timer->StartTimer();
    loop.RunFrame(2);
    // Starting a running timer loses nothing: 63.37 + 2 = 65.37 s, without the 10 s that passed
    // while it was stopped.
    timer->StartTimer();
    EXPECT_EQ(timer->ToString(), "01:05.37");

    // An hour more exceeds the limit, and another stop and start does not get the timer going
    // again.
    loop.RunFrame(3600);
    timer->StopTimer();
    timer->StartTimer();
    loop.RunFrame(1);
    EXPECT_EQ(timer->ToString(), "59:59.99");
}

TEST_F(UtilsTest, TextFormsRoundTrip) {
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: 0.12, not
    // 0.13.
    EXPECT_EQ(Utils::RoundFloat(0.125f, 2), 0.12f);
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Utils::Vector3ToString({1, -0.001f, -0.333f}, 2), "1.00;0.00;-0.33");
    EXPECT_EQ(Utils::StringToQuaternion(Utils::QuaternionToString({1, 2, 3, 4}, 1)), Quat(1, 2, 3, 4));
    // Too few parts give the zero vector, whereas a part that is no number throws.
    EXPECT_EQ(Utils::StringToVector3("1;2"), Vec3{});
    EXPECT_THROW(Utils::StringToVector3("1;2;x"), std::invalid_argument);
    EXPECT_EQ(Utils::ColorToHex(Utils::HexToColor("0a83dcff")), "0A83DC");

    std::vector<TimeSpan> spans;
    // The empty entry and "1,2" make the result false, but the readable entries are kept. 4
    // minutes and 65 seconds carry over to 5 and 5, and milliseconds are written only when there
    // are some.
    EXPECT_FALSE(Utils::DecodeTimeSpanList("2,3,4,65||1,2|0,0,0,5,250", spans, '|'));
    EXPECT_EQ(Utils::EncodeTimeSpanList(spans, '|'), "2,3,5,5|0,0,0,5,250");
}

TEST_F(UtilsTest, TheDeviceClassFollowsTheScreensShape) {
    // The ratios are 16:9, 4:3 and 3:2, each with a suffix of its own, then 16:10 and a portrait
    // screen, which have none.
    const std::tuple<int, int, const char*> cases[] = {{1920, 1080, "~iphone5@2x"},
                                                       {1024, 768, "~ipad"},
                                                       {960, 640, "~iphone@2x"},
                                                       {1280, 800, ""},
                                                       {540, 960, ""}};
    for (const auto& [width, height, suffix] : cases) {
        Screen::Resize(width, height);
        EXPECT_EQ(Utils::getFileNameDeviceSuffix(), suffix);
        EXPECT_EQ(Utils::stripFileNameDeviceSuffix(std::string{"a"} + suffix), "a");
    }
}

// A swipe measures the same on every screen: its pixels are scaled by the density, and the longest stroke
// that counts in a step shrinks on tall screens and grows with a low frame rate, but never below 75.
TEST_F(UtilsTest, SwipesAreScaledByTheScreensDensityAndTheFrameRate) {
    struct Case {
        int width, height;
        float dpi, multiplier, limitAt60, limitAt30;
    };
    // The first two multipliers are 326 / dpi: 326 / 200 = 1.63. Halving the frame rate doubles
    // the limit, so the second screen would get 72.77 at 60 and is raised to 75.
    const Case cases[] = {
        {540, 960, 200, 1.63f, 87.36f, 174.72f},
        {1080, 2400, 400, 0.815f, 75, 145.54f},
        // Too coarse a density to believe: the height alone decides, and nothing is limited.
        {200, 250, 160, 3, 1000, 1000}};
    for (const Case& screen : cases) {
        Screen::Resize(screen.width, screen.height);
        EXPECT_FLOAT_EQ(Utils::GetDPI(), screen.dpi) << screen.height;
        EXPECT_NEAR(Utils::GetDPIratio(), screen.dpi / 130, 1e-5f) << screen.height;
        EXPECT_NEAR(Utils::GetScreenTouchMultiplier(), screen.multiplier, 1e-4f) << screen.height;
        EXPECT_NEAR(Utils::GetScreenTouchLimit(true, 60), screen.limitAt60, 0.01f) << screen.height;
        EXPECT_NEAR(Utils::GetScreenTouchLimit(true, 30), screen.limitAt30, 0.01f) << screen.height;
        // With false the limit isn't computed anew: the one for 30 from the line before comes back
        // despite the 60, so these calls depend on their order.
        EXPECT_NEAR(Utils::GetScreenTouchLimit(false, 60), screen.limitAt30, 0.01f) << "kept";
    }
}

TEST_F(UtilsTest, ABoxIsAlignedOnOneAxisOnly) {
    // A centre and a size, so the half sizes are 1 and 5. Outside on the left is -5 - 1 = -6,
    // inside on the right is 5 - 1 = 4; the other axes keep their 9.
    const Bounds box{{9, 9, 9}, Vec3{2}}, reference{{}, Vec3{10}};
    EXPECT_EQ(Utils::GetPositionAlignXLeftOut(box, reference), Vec3(-6, 9, 9));
    EXPECT_EQ(Utils::GetPositionAlignZRightIn(box, reference), Vec3(9, 9, 4));
}

}  // namespace
}  // namespace test
