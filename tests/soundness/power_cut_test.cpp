#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "support/engine_test.h"
#include "support/simulated_disk.h"

namespace test {
namespace {

// Long runs set SOUNDNESS_CUTS and SOUNDNESS_CUT_SEED: tools/soak cuts the power a thousand times, at
// moments from a new seed each run.
int FromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseNumber<int>(text).value_or(usual) : usual;
}

constexpr std::string_view kKeys[] = {"coins", "keys", "level", "skin", "chest"};

// The number that every key holds, 0 when none does, or -1 when they differ or the story doesn't match.
int HeldNumber(const PreferenceTable& table) {
    if (table.empty()) return 0;
    std::set<Preferences::Value> numbers;
    for (const std::string_view key : kKeys) {
        const auto found = table.find(key);
        numbers.insert(found == table.end() ? Preferences::Value{-1} : found->second);
    }
    const int* number = std::get_if<int>(&*numbers.begin());
    const auto story = table.find("story");
    if (numbers.size() != 1 || !number || story == table.end()) return -1;
    return story->second == Preferences::Value{std::string(*number % 9 * 700, 'a' + *number % 26)} ? *number
                                                                                                   : -1;
}

void SetNumber(PreferenceTable& table, int number) {
    for (const std::string_view key : kKeys) table.insert_or_assign(std::string{key}, number);
    // A size that changes, so that a torn write would show.
    table.insert_or_assign("story", std::string(number % 9 * 700, 'a' + number % 26));
}

class PowerCutTest : public SandboxTest {};

// Each start reads what the last left, as the game does, and saves ever larger numbers, alone or with the
// spare copy, until the power goes at a random change of the disk: the folder made, a draft made, written
// or synced, a name changed.
TEST_F(PowerCutTest, EveryStartAfterACutHasTheOldStateOrTheNew) {
    const std::filesystem::path folder = "/home/player/data";
    SimulatedDisk disk;
    const int seed = FromEnvironment("SOUNDNESS_CUT_SEED", 2026);
    RandomStream chance{static_cast<std::uint64_t>(seed)};
    int saved = 0, saving = 0, foundNew = 0, foundOld = 0;
    const int cuts = FromEnvironment("SOUNDNESS_CUTS", 200);
    for (int round = 0; round <= cuts; ++round) {
        disk.CutPowerAfter(round == cuts ? 0 : chance.RangeInt(1, 40));
        try {
            RemoveDrafts(folder, disk);
            SavedPreferences copies{folder, disk};
            PreferenceTable table = copies.Load();
            const int start = HeldNumber(table);
            ASSERT_GE(start, saved) << "round " << round << ": an older state came back, or a mixed one";
            ASSERT_LE(start, saving) << "round " << round << ": a state that was never saved";
            if (round > 0) ++(start > saved ? foundNew : foundOld);
            saved = saving = start;
            std::vector<std::string> names;
            ASSERT_FALSE(disk.List(folder, names) && start > 0);
            ASSERT_THAT(names, testing::Each(testing::Not(testing::HasSubstr("damaged"))))
                << "round " << round;
            if (round == cuts) break;

            SavedPreferences::Revision revision = copies.IsACopyLost() ? 1 : 0;
            for (int number = saved + 1;; ++number) {
                saving = number;
                SetNumber(table, number);
                ++revision;
                if (number % 2 == 0) {
                    copies.Save(table, revision);
                } else {
                    copies.SaveBoth(table, revision);
                }
                saved = number;
            }
        } catch (const SimulatedDisk::PowerCut&) {
            disk.Restart(chance);
        }
    }
    std::cout << fmt::format(
        "{} power cuts (seed {}), {} saves finished: the next start found the new state {} times and "
        "the old {}; the other cuts came before a save began\n",
        cuts, seed, saved, foundNew, foundOld);
    // Cuts come on either side of the moment when a save takes hold.
    EXPECT_GT(foundNew, 0);
    EXPECT_GT(foundOld, 0);
    EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("can't be saved")));
}

}  // namespace
}  // namespace test
