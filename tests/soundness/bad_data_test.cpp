/*
 * Feeds damaged data to the readers of stored, shipped and served files and checks that each input
 * is read or turned down, with nothing worse happening. Most tests give Fuzz a set of good seeds,
 * a way to damage them and a check that runs on each result; others pin single inputs with a known
 * answer. The last fixture goes further and plays the whole game in a forked process for each
 * input. That child leaves its verdict in a file, which the parent reads after the child has
 * ended. Budgets come from the environment, with a small default count for ordinary runs.
 */
#include <fstream>
#include <iostream>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/components/components.h"
#include "economy/shop/unlock_shop_item.h"
#include "economy/shop/unlock_shop_item_data_parser.h"
#include "engine/core/faults.h"
#include "engine/storage/preference_file.h"
#include "framework/csv/csv_mapper.h"
#include "framework/user_prefs.h"
#include "game_support/game_test.h"
#include "game_support/random_player.h"
#include "gameplay/recording/game_record.h"
#include "level_elements/level_file/level_file.h"
#include "platform/settings.h"
#include "services/consent/qeld_gdpr.h"
#include "soundness/fuzzing.h"
#include "support/loopback_server.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reports the count, which the long runs add up.
void Report(std::string_view target, long count) {
    std::cout << fmt::format("fuzzed {}: {} inputs\n", target, count);
}

// Stops reading files once it has the wanted number. It returns an empty list when nothing
// matches, so callers check the size; otherwise a moved folder would leave a test with nothing to
// damage.
std::vector<std::string> AssetTexts(std::string_view folder, std::string_view ending, size_t most) {
    std::vector<std::string> texts;
    for (const std::string& path : AssetFiles::List(folder)) {
        if (texts.size() < most && path.ends_with(ending)) texts.push_back(AssetFiles::ReadText(path));
    }
    return texts;
}

// The checksum line that the preference file ends with, for damage that a checksum can't see: an editor's.
std::string WithChecksum(std::string_view body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The 64-bit FNV-1a hash: xor first, then multiply, with the product wrapping around. The
    // bytes are taken as unsigned, since a negative char would spread its sign over the upper
    // bits.
    for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001b3;
    // Sixteen digits with leading zeros. This has to match what the preference file writes, or the
    // damaged bodies would be turned away at the checksum and never reach the parser.
    return fmt::format("{}checksum {:016x}\n", body, hash);
}

class BadDataTest : public EngineTest {
protected:
    BadDataTest() { app::RegisterGameComponents(); }
};

TEST_F(BadDataTest, PreferenceFileReadsWholeOrNotAtAll) {
    const fs::path file = DataFolder() / "preferences.txt";
    // Covers whole numbers, text and fractions, and puts a tab into a key and a line break and a
    // percent sign into a value, as these clash with a format of lines and tabs.
    const std::vector<PreferenceTable> tables = {
        {{"coins", 120}, {"ball", "red"}, {"speed", 1.5f}},
        {{"kEcSettings_levels", "1;2;3|4"}, {"GDPR", R"({"App":1})"}, {"story\tline", "a\nb%"}},
    };
    std::vector<std::string> seeds;
    for (const PreferenceTable& table : tables) {
        // Write returns an error code, so false means success.
        ASSERT_FALSE(PreferenceFile{file}.Write(table));
        seeds.push_back(*ReadFile(file));
    }
    const auto mutate = [](Mutator& mutator, std::string_view good) {
        const std::string damaged = mutator.Bytes(good);
        // One half keeps the damaged checksum line or body as it is. The other half gets a fresh
        // checksum over the damaged body, so the damage passes that gate and reaches the parsing
        // of the lines. If the damage removed the word itself, rfind finds nothing and the whole
        // text counts as the body.
        return mutator.Roll(2) ? damaged : WithChecksum(damaged.substr(0, damaged.rfind("checksum ")));
    };
    Fuzz(
        "the preference file", seeds, mutate,
        [&](const std::string& bytes) {
            // An unreadable file is set aside, and the next must not find it.
            fs::remove_all(DataFolder());
            fs::create_directories(DataFolder());
            std::ofstream{file, std::ios::binary} << bytes;
            const std::optional<PreferenceTable> table = PreferenceFile{file}.Read();
            // Turning the file down is a valid outcome; only what was accepted has to survive the
            // round trip.
            if (!table) return;
            // What reads, writes back the same.
            ASSERT_FALSE(PreferenceFile{file}.Write(*table));
            // The comparison starts from the first rewrite and not from the damaged bytes, which
            // may hold the same table in another form. Reading and writing once more must then
            // change nothing.
            const std::string written = *ReadFile(file);
            ASSERT_FALSE(PreferenceFile{file}.Write(PreferenceFile{file}.Read().value()));
            ASSERT_EQ(*ReadFile(file), written);
        },
        FuzzBudget::FromEnvironment(1000), false);
}

TEST_F(BadDataTest, ValueThatCantBeReadCostsOnlyItself) {
    // Each line fails in its own way: out of range, letters after the number, no value, a leading
    // space, a fraction too large, an unknown type, a missing type, and one field too many.
    const std::string_view lines[] = {
        "int\t99999999999", "int\t12abc", "int\t", "int\t 12",  "float\t1.5x",
        "float\t1e999",     "list\t1",    "12",    "int\t1\t2",
    };
    const fs::path folder = DataFolder();
    for (const std::string_view line : lines) {
        // The bad line stands between two good ones, so the reader must both keep what came before
        // and carry on after it.
        const std::string body =
            fmt::format("preferences 1\ncoins\tint\t120\nbad\t{}\nball\ttext\tred\n", line);
        // The spare gets the same damage, so a reader that wrongly gave up the main file couldn't
        // pass by falling back on a sound copy.
        for (const char* name : {"preferences.txt", "preferences.spare.txt"}) {
            std::ofstream{folder / name, std::ios::binary} << WithChecksum(body);
        }
        const std::optional<PreferenceTable> table = PreferenceFile{folder / "preferences.txt"}.Read();
        ASSERT_TRUE(table) << line;
        // The whole table is compared, so "bad" may not turn up with a default value either.
        EXPECT_EQ(*table, (PreferenceTable{{"coins", 120}, {"ball", "red"}})) << line;
    }
}

TEST_F(BadDataTest, LevelFileIsBuiltOrRefusedWithAReason) {
    const std::vector<std::string> seeds = AssetTexts("levels", ".level.json", 400);
    // Guards against passing on an empty or nearly empty set of seeds.
    ASSERT_GT(seeds.size(), 10u);
    Fuzz(
        "level files", seeds, [](Mutator& mutator, std::string_view good) { return mutator.Json(good); },
        [](const std::string& text) {
            // The level is freed at the end of each input, so thousands of them don't pile up. The
            // file name given to the parser is what error messages quote.
            const std::unique_ptr<Object> level =
                level_elements::BuildLevel(Json::Parse(text, "fuzz.level.json"));
        },
        FuzzBudget::FromEnvironment(150), true);
}

// Inputs that the fuzzer once found to hang the build of a level.
TEST_F(BadDataTest, LevelFileRefusesSizesThatWouldTakeAnAge) {
    // One absurd number in each case. The second part is the place that the error must name: the
    // start is pieces[0], so the piece under test is pieces[1].
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"piece": "bumps", "length": 8, "width": 67108864})", "pieces[1].width"},
        {R"({"piece": "floor", "length": 1e300})", "pieces[1].length"},
        {R"({"piece": "floor", "length": 10, "coins": 536870912})", "pieces[1].coins"},
        {R"({"piece": "floor", "things": [{"thing": "coin", "count": 2000000000}]})",
         "pieces[1].things[0].count"},
    };
    for (const auto& [piece, place] : cases) {
        const std::string text =
            fmt::format(R"({{"pieces": [{{"piece": "start"}}, {}, {{"piece": "finish"}}]}})", piece);
        EXPECT_THAT(ErrorOf([&] { level_elements::BuildLevel(Json::Parse(text, "huge.level.json")); }),
                    testing::HasSubstr(place));
    }
}

TEST_F(BadDataTest, LevelFileRefusesAWholeThatWouldTakeAnAge) {
    // Here no single number is absurd; the sum is what has to be refused.
    struct Case {
        int count;
        std::string_view piece, reason;
    };
    // The first case is about the number of pieces alone. The second adds up to 60 * 100 = 6000
    // metres. The third holds 60 * 100 = 6000 coins on only 1200 metres, and the fourth reaches 40
    // * 100 = 4000 through "things", so coins are counted whichever way they are given.
    const Case cases[] = {
        {1000, R"({"piece": "floor", "length": 1})", "pieces"},
        {60, R"({"piece": "floor", "length": 100})", "metres"},
        {60, R"({"piece": "floor", "length": 20, "coins": 100})", "objects"},
        {40, R"({"piece": "floor", "length": 20, "things": [{"thing": "coin", "count": 100}]})", "objects"},
    };
    for (const auto& [count, piece, reason] : cases) {
        std::string text = R"({"pieces": [{"piece": "start"})";
        for (int i = 0; i < count; ++i) text += fmt::format(", {}", piece);
        text += R"(, {"piece": "finish"}]})";
        EXPECT_THAT(ErrorOf([&] { level_elements::BuildLevel(Json::Parse(text, "whole.level.json")); }),
                    testing::AllOf(testing::HasSubstr("whole.level.json"), testing::HasSubstr(reason)));
    }
}

TEST_F(BadDataTest, TemplateIsPlacedOrRefusedWithAReason) {
    std::vector<std::string> seeds = AssetTexts("elements", ".json", 60);
    // Dialogs join the level elements, so user interface components are damaged as well.
    std::ranges::move(AssetTexts("ui/dialogs", ".json", 30), std::back_inserter(seeds));
    ASSERT_GT(seeds.size(), 10u);
    Fuzz(
        "templates", seeds, [](Mutator& mutator, std::string_view good) { return mutator.Json(good); },
        [&](const std::string& text) {
            const Ref<Object> placed = Place(text);
            // Building isn't enough: components also do work in their first frames, and faults
            // there count too.
            RunFrames(2);
            // The reference is empty if the object has removed itself in the meantime. The frame
            // that follows lets the removal take effect before the next input is placed.
            if (placed) placed->Destroy();
            RunFrames(1);
        },
        FuzzBudget::FromEnvironment(150), true);
    expectedFaults = Faults::Count();  // a template may hold faulty values that its components refuse
}

// The fuzzer once found this reading a material from an empty slot.
TEST_F(BadDataTest, EmptyMaterialSlotIsAnErrorOfTheElement) {
    Place(R"({"name": "Slab", "template": "elements/parts/moving_block",
              "MeshRenderer": {"materials": ["materials/vanishing", null]}, "PlatformTemporary": {}})");
    RunFrames(2);
    // The log has to name the object and the component, so that the slot can be found in the data.
    EXPECT_THAT(LogText(), testing::HasSubstr("Slab (MeshRenderer) has an empty material slot"));
    // Two frames ran but one fault is expected, so the error isn't repeated in each frame.
    expectedFaults = 1;
}

TEST_F(BadDataTest, RecordingReadsOrIsRefusedWithAReason) {
    gameplay::GameRecord record;
    // Thirty steps along a straight line, from z = 0 to 2.9; enough structure for damage to hit
    // steps, numbers and tags.
    for (int step = 0; step < 30; ++step) {
        const float z = step * 0.1f;
        record.steps.push_back({{0, 0.5f, z}, Quat{1, 0, 0, 0}, {0, 0, 1}, {0.5f, 0, 0}});
    }
    record.swipes = {{3, {0.5f, 0.2f, 0}, {0.5f, 0.8f, 0}, 0.2f},
                     {12, {0.1f, 0.5f, 0}, {0.9f, 0.5f, 0}, 0.1f}};
    // One small recording made here, and one that the game ships, which brings the shape of real
    // data.
    Fuzz(
        "recordings", {record.ToXml(), AssetFiles::ReadText("Recordings/GameRecording_Tutorial01.xml")},
        [](Mutator& mutator, std::string_view good) { return mutator.Bytes(good); },
        [](const std::string& text) {
            // Whatever is accepted must come through another write and read with the same number
            // of steps and swipes. The values inside them aren't compared.
            const gameplay::GameRecord read = gameplay::GameRecord::FromXml(text);
            const gameplay::GameRecord again = gameplay::GameRecord::FromXml(read.ToXml());
            ASSERT_EQ(again.steps.size(), read.steps.size());
            ASSERT_EQ(again.swipes.size(), read.swipes.size());
        },
        FuzzBudget::FromEnvironment(3000), true);
}

TEST_F(BadDataTest, ShopTableLeavesOutWhatItCantRead) {
    const std::string table = AssetFiles::ReadText("tables/ball_shop.csv");
    Fuzz(
        "the shop table", {table}, [](Mutator& mutator, std::string_view good) { return mutator.Text(good); },
        [](const std::string& text) {
            framework::CSVFile file{1};
            // The text goes through the plain table first and then through the mapper with its
            // typed items. Neither result is looked at: the test is that both come back.
            file.Parse(text);
            framework::CSVMapper::Map<economy::UnlockShopItem>(economy::UnlockShopItemDataParser{}, text, 1);
        },
        FuzzBudget::FromEnvironment(3000), false);
    // Rows that can't be read may be reported as faults, so whatever number came up is accepted
    // here.
    expectedFaults = Faults::Count();
}

TEST_F(BadDataTest, StoredConsentReadsOrIsForgotten) {
    services::QeldGDPR::Init();
    // A full record as it is sent, and a short one with just two fields, so missing fields are
    // tried as well as damaged ones.
    const std::vector<std::string> seeds = {
        R"({"App":1,"Platform":2,"Action":1,"DeviceId":"d","AdvertisingId":"a","AdvertisingIdTracking":1,)"
        R"("Id1":"","Id1Type":0,"Id2":"","Id2Type":0,"Id3":"","Id3Type":0,"Id4":"","Id4Type":0,"Id5":"","Id5Type":0})",
        R"({"App":1,"DeviceId":"theirs"})"};
    Fuzz(
        "the stored consent", seeds,
        [](Mutator& mutator, std::string_view good) { return mutator.Json(good); },
        [](const std::string& text) {
            framework::UserPrefs::setString(services::DataProtection::Config::playerPrefsKey, text);
            // The result is dropped on purpose: a damaged record may be read or forgotten, but the
            // call has to return.
            services::DataProtection::GetStoredConsentData();
        },
        FuzzBudget::FromEnvironment(2000), false);
}

TEST_F(BadDataTest, ConsentReplyIsTakenOrRefused) {
    LoopbackServer server;
    platform::Settings::Current().endpoints.consent = server.Url("/consent");
    services::QeldGDPR::Init();
    RunFrames(2);
    const std::vector<std::string> seeds = {
        R"({"Status":0,"Message":"","ConsentData":{"App":1,"Platform":2,"Action":1,"DeviceId":"theirs","Id1":"x","Id1Type":1}})",
        R"({"Status":1,"Message":"no","ConsentData":null})"};
    Fuzz(
        "consent replies", seeds, [](Mutator& mutator, std::string_view good) { return mutator.Json(good); },
        [&](const std::string& reply) {
            server.Serve("/consent", {.body = reply});
            // Overwrites the last input's record, because GetConsent doesn't ask the server while
            // a consent is stored.
            framework::UserPrefs::setString(services::DataProtection::Config::playerPrefsKey, "");
            std::optional<services::ConsentStatus> result;
            services::QeldGDPR::GetConsent(
                {&Entity::Process(), [&](services::ConsentStatus status) { result = status; }});
            // Either status will do, but one must arrive. The limit of 5000 frames, with at least
            // 0.1 ms of sleep in each, turns a lost reply into a failure instead of an endless
            // loop.
            for (int frames = 0; !result; ++frames) {
                ASSERT_LT(frames, 5000) << "no answer";
                RunFrames();
                std::this_thread::sleep_for(100us);
            }
        },
        FuzzBudget::FromEnvironment(150), false);
}

// The whole game in a process of its own for each input, as a player's damaged data or a bad server reply
// reaches it.
class BadDataGameTest : public GameTest {
protected:
    // Boots the game on what `prepare` left, calls `started` once the game has started and saved, plays for
    // a while and quits, in another process. Returns what went wrong there; empty when nothing did.
    std::string PlayInAnotherProcess(
        const std::function<void()>& prepare, const std::string& scene, std::uint64_t seed,
        double seconds = 8, const std::function<void()>& started = [] {}) {
        // Kept beside the data folder and not in it, because the prepare step of a test may empty
        // that folder.
        const fs::path verdict = DataFolder().parent_path() / "verdict.txt";
        // Without this, a child that died before writing would be judged by the verdict of an
        // earlier run.
        fs::remove(verdict);
        // A fork copies unwritten output buffers, and both processes would then print them.
        std::fflush(nullptr);
        if (fork() == 0) {
            // Ends the child when the parent dies, so a stopped run leaves no games playing on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Turns an exception from any step in here into text, including one thrown by
            // `prepare` or `started`.
            std::string error = ErrorOf([&] {
                prepare();
                options.seed = seed;
                Boot(scene);
                driver->Wait(1);
                // Going into the background makes the game save, so `started` finds a fresh
                // preference file. It is called before the random player changes anything.
                driver->SetInBackground(true);
                driver->SetInBackground(false);
                started();
                RandomPlayer player{*driver, seed};
                // The stored amounts may be the very values that were damaged, so the player's own
                // accounting can't be relied on.
                player.checksBalances = false;
                player.Play(seconds);
                // Quits inside the guarded part, so an error while shutting down is reported as
                // well.
                driver.reset();
            });
            // Exceptions caught at a callback don't reach ErrorOf and show only in the count of
            // faults.
            if (error.empty() && Faults::Count() > 0) error = "an exception left a callback";
            std::ofstream{verdict} << (error.empty() ? "ok" : error + "\n" + LogText());
            std::fflush(nullptr);
            // Leaves without running the exit handlers and static destructors that the child
            // inherited from the test program. Buffers aren't written out either, hence the flush
            // just before.
            _exit(EXIT_SUCCESS);
        }
        // Stays at -1 if the fork failed and there is no child to wait for, so that case also
        // reads as a failure.
        int status = -1;
        // Takes whichever child ends, which is enough because only one runs at a time.
        wait(&status);
        if (status != 0) return fmt::format("the game died ({})", status);
        // A child can end normally and still leave no file; that counts as an error, not as
        // success.
        const std::string said = ReadFile(verdict).value_or("no verdict");
        return said == "ok" ? "" : said;
    }

    // The stored values of a game played for a while in each of the two games.
    PreferenceTable PlayedTable() {
        EXPECT_EQ(PlayInAnotherProcess([] {}, "start", 1, 20), "");
        // Starts on the data that the first game left, so the table read below holds the values of
        // both.
        EXPECT_EQ(PlayInAnotherProcess([] {}, "arenas", 2, 20), "");
        PreferenceTable table =
            PreferenceFile{DataFolder() / "preferences.txt"}.Read().value_or(PreferenceTable{});
        std::vector<std::string> keys;
        for (const auto& [key, value] : table) keys.push_back(key);
        std::cout << fmt::format("{} stored values: {}\n", keys.size(), fmt::join(keys, " "));
        return table;
    }
};

TEST_F(BadDataGameTest, DamagedStoredValueNeitherFaultsNorLosesTheRest) {
    const PreferenceTable played = PlayedTable();
    // A check on PlayedTable, which returns an empty table when the file can't be read.
    ASSERT_GT(played.size(), 20u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : played) keys.push_back(key);

    const FuzzBudget budget = FuzzBudget::FromEnvironment(6);
    long count = 0;
    // Ends at whichever comes first, the number of rounds or the time.
    for (const auto end = std::chrono::steady_clock::now() + budget.time;
         count < budget.iterations && std::chrono::steady_clock::now() < end; ++count) {
        // Each round has its own seed, so a failure can be repeated without the rounds before it.
        // The factor keeps runs apart: seed 1 uses 7919, 7920 and so on, seed 2 starts at 15838.
        Mutator mutator{FuzzSeed() * 7919 + count};
        const std::string& key = keys[mutator.Roll(keys.size())];
        PreferenceTable damaged = played;
        const Preferences::Value& value = played.at(key);
        const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        // Two times in three the value becomes damaged text, which changes the type of a number
        // too: 120 may come back as the text "12x0". Otherwise it becomes a whole number from -1
        // down to -1000.
        damaged[key] = mutator.Roll(3) ? Preferences::Value{mutator.Text(text)}
                                       : Preferences::Value{-1 - static_cast<int>(mutator.Roll(1000))};
        // Text values that hold JSON get damage of their own kind.
        if (text.starts_with('{') || text.starts_with('[')) damaged[key] = mutator.Json(text);

        const fs::path file = DataFolder() / "preferences.txt";
        const std::string scene = mutator.Roll(2) ? "start" : "arenas";
        // A start keeps every other value, and the coins and keys as they were.
        const auto keepsTheRest = [&] {
            const PreferenceTable after = PreferenceFile{file}.Read().value_or(PreferenceTable{});
            for (const auto& [kept, value] : played) {
                // The damaged value itself may be dropped or replaced; the promise is only about
                // the others.
                if (kept == key) continue;
                if (!after.contains(kept)) throw std::runtime_error{kept + " was lost"};
                // Other values need only still be there, since a start may rightly change them.
                // Currencies must also be equal.
                if (kept.starts_with("currency_type_") && after.at(kept) != value)
                    throw std::runtime_error{kept + " changed"};
            }
        };
        const std::string error = PlayInAnotherProcess(
            [&] {
                // Runs in the child before the boot, so each round starts from nothing but the
                // damaged table and leftovers of the last game can't hide a loss.
                fs::remove_all(DataFolder());
                fs::create_directories(DataFolder());
                if (const std::error_code error = PreferenceFile{file}.Write(damaged))
                    throw std::system_error{error};
            },
            scene, count, 8, keepsTheRest);
        ASSERT_EQ(error, "") << key << " = " << testing::PrintToString(damaged[key]);
    }
    Report("stored values", count);
}

TEST_F(BadDataGameTest, DamagedRemoteConfigurationNeitherCrashesNorFaults) {
    // One seed holds only switches and the other mostly numbers, so a round tends to damage one
    // kind at a time.
    const std::vector<std::string> seeds = {
        R"({"is_enable_story_mode": true, "is_enable_xmas": true, "is_enable_home_reward_buttons": true,
            "is_enable_home_bottom_pannel": true})",
        R"({"LevelToShowRate": 3, "DeadTimesPerAd": 2, "IntervalLevelToShop": 4, "min_level_start_show_ads": 1,
            "wait_time_interstitial": 5, "min_level_unlock_story_mode": 2, "wait_time_interstitial_auto_show": 10,
            "is_enable_auto_show_ad": true, "inters_endgame_show_position": 1, "is_enable_chest": true,
            "times_per_ads_change_theme": 2, "times_show_free_ball": 3, "times_show_popup_xmas": 1,
            "is_disable_game": false, "is_enable_inter_back_home": true})"};
    // Made in the process of the game, as a fork must leave only one thread behind.
    std::optional<LoopbackServer> server;
    const FuzzBudget budget = FuzzBudget::FromEnvironment(4);
    long count = 0;
    for (const auto end = std::chrono::steady_clock::now() + budget.time;
         count < budget.iterations && std::chrono::steady_clock::now() < end; ++count) {
        // Seeds are spread as for the stored values, with a larger factor.
        Mutator mutator{FuzzSeed() * 104729 + count};
        const std::string& seed = seeds[mutator.Roll(seeds.size())];
        // Every other time the whole reply of a server, else only the values that it serves.
        const bool isServed = count % 2 == 0;
        // For a served reply the wrapping object is open to damage too, not just the values inside
        // it.
        const std::string reply =
            mutator.Json(isServed ? fmt::format(R"({{"defaultConfig": {}}})", seed) : seed);
        const std::string scene = mutator.Roll(2) ? "start" : "arenas";
        const std::string error = PlayInAnotherProcess(
            [&] {
                fs::remove_all(DataFolder());
                fs::create_directories(DataFolder());
                // The values go straight into the options, so no server is started in these
                // rounds.
                if (!isServed) return void(options.remoteConfig = reply);
                const fs::path settings = DataFolder().parent_path() / "settings.json";
                // Creates the server in the child's copy of the optional. The parent's stays
                // empty, so the next fork again starts from a process without a server thread.
                std::ofstream{settings} << fmt::format(R"({{"endpoints": {{"remoteConfig": "{}"}}}})",
                                                       server.emplace().Serve("/config", {.body = reply}));
                options.game.settingsFile = settings;
            },
            scene, count, 8,
            [&] {
                // Makes sure that the damaged reply was really fetched; otherwise a wrong address
                // would let the round pass untested. The server exists only in the rounds that
                // serve a reply, and the check is made only for the "start" scene.
                if (server && scene == "start" && server->Requests().empty())
                    throw std::runtime_error{"the game didn't ask for its configuration"};
            });
        ASSERT_EQ(error, "") << reply;
    }
    Report("remote configurations", count);
}

}  // namespace
}  // namespace test
