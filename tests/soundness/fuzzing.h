#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Damages inputs as bad disks, bad networks and careless editors do. The same seed gives the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : dice(seed) {}

    // Flips, cuts, repeats and inserts bytes.
    std::string Bytes(std::string_view input);
    // Changes the values, types and members of a JSON document, and now and then its bytes.
    std::string Json(std::string_view input);
    // A stored value as a careless edit leaves it: other digits, other separators, other lengths.
    std::string Text(std::string_view input);

    size_t Roll(size_t sides) { return sides == 0 ? 0 : dice() % sides; }

private:
    std::string Awkward();

    std::mt19937_64 dice;
};

// How long a fuzzing run goes on: whichever ends first. SOUNDNESS_FUZZ_SECONDS makes it a long run, given in
// seconds, with no limit on the count; tools/soak sets it.
struct FuzzBudget {
    long iterations;
    std::chrono::duration<double> time;

    static FuzzBudget FromEnvironment(long usualIterations);
};

// Feeds `target` inputs made by `mutate` from the seeds until the budget runs out or a test assertion fails,
// and returns how many it fed, which it also prints. With `mayThrow` an exception out of `target` is the
// error that it reports, and allowed; without, it fails the test. A crash never is allowed, and a hang aborts
// the process with its input.
long Fuzz(std::string_view name, const std::vector<std::string>& seeds,
          const std::function<std::string(Mutator&, std::string_view)>& mutate,
          const std::function<void(const std::string&)>& target, FuzzBudget budget, bool mayThrow);

// The seeds of a run; SOUNDNESS_FUZZ_SEED changes them, to explore further.
std::uint64_t FuzzSeed();

}  // namespace test
