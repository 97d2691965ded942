/*
 * Runs a test target on damaged copies of seed inputs until the budget ends or a check fails, and
 * reports the failing input. Fuzz gives each input a fresh Mutator, passes a seed input through
 * the caller's mutate function, and puts the target call between Begin and End of a Watchdog,
 * whose thread aborts the process if that call hangs. Json and Text fall back on Bytes for part of
 * their work, and all draw from one generator. Adding, dropping or reordering a Roll therefore
 * changes what a given seed and input number yield.
 */
#include "soundness/fuzzing.h"

#include <atomic>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace test {
namespace {

using Document = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// Longer than any sound input takes, also under the sanitizers.
constexpr std::chrono::seconds kHang{30};

// An unset variable gives nullopt, so each caller supplies its own default.
std::optional<long> NumberFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? engine::ParseNumber<long>(text) : std::nullopt;
}

// A node of a document, and where it hangs, so that it can be removed.
struct Place {
    Document* node;
    // Null for the root, which therefore can't be removed.
    Document* parent;
};

// Lists a node before its children, so there is at least the root. The pointers lead into the live
// document and hold only until a change moves or frees nodes.
void CollectPlaces(Document& node, Document* parent, std::vector<Place>& places) {
    places.push_back({&node, parent});
    if (node.is_structured()) {
        for (Document& child : node) CollectPlaces(child, &node, places);
    }
}

// Aborts the process when one input takes too long.
class Watchdog {
public:
    Watchdog()
        : thread([this] {
              std::unique_lock lock{mutex};
              while (!isDone) {
                  // Waiting releases the mutex, which lets Begin and End in. The timeout makes the
                  // thread look at the clock about five times a second without being woken.
                  woken.wait_for(lock, std::chrono::milliseconds{200});
                  if (!isBusy || Clock::now() - started < kHang) continue;
                  std::cerr << "This input hangs: "
                            << Document(input).dump(-1, ' ', true, Document::error_handler_t::replace)
                            << std::endl;
                  // A stuck call can't be stopped from another thread, so the whole process goes;
                  // the endl above has flushed the report by then.
                  std::abort();
              }
          }) {}
    // The thread holds a pointer to this object, so a copy must not exist.
    Watchdog(const Watchdog&) = delete;
    ~Watchdog() {
        {
            // Setting the flag under the lock keeps the wake-up from falling between the thread's
            // check of isDone and its wait. The lock must be gone before the join, as the thread
            // needs it to finish.
            const std::scoped_lock lock{mutex};
            isDone = true;
        }
        woken.notify_all();
        thread.join();
    }

    void Begin(const std::string& next) {
        const std::scoped_lock lock{mutex};
        // Keeps a copy, so the report doesn't depend on the caller's string.
        input = next;
        started = Clock::now();
        isBusy = true;
    }
    void End() {
        const std::scoped_lock lock{mutex};
        isBusy = false;
    }

private:
    // Guards the input, the start time and both flags.
    std::mutex mutex;
    std::condition_variable woken;
    std::string input;
    Clock::time_point started;
    bool isBusy = false;
    bool isDone = false;
    // Declared last, so that the mutex, the condition and the flags exist before the thread starts
    // to use them.
    std::thread thread;
};

}  // namespace

std::string Mutator::Awkward() {
    static const std::string_view kAwkward[] = {"",
                                                "0",
                                                "-1",
                                                "-2147483648",
                                                "2147483647",
                                                "2147483648",
                                                "99999999999999999999",
                                                "1e309",
                                                "-1e309",
                                                "nan",
                                                "inf",
                                                "-0",
                                                "0.5",
                                                "1e-45",
                                                ";",
                                                ",",
                                                "|",
                                                "\t",
                                                "\n",
                                                "\r\n",
                                                "%",
                                                "%0A",
                                                "\"",
                                                "\\",
                                                "{",
                                                "}",
                                                "[",
                                                "]",
                                                "null",
                                                "true",
                                                "False",
                                                "0001-01-01",
                                                "9999-12-31 23:59:59",
                                                "2026-02-30",
                                                "\xff\xfe",
                                                "关卡",
                                                "\0"};
    const std::string_view pick = kAwkward[Roll(std::size(kAwkward))];
    return pick == "\0" ? std::string(1, '\0') : std::string{pick};
}

std::string Mutator::Bytes(std::string_view input) {
    std::string bytes{input};
    for (size_t changes = 1 + Roll(4); changes > 0; --changes) {
        // May be the end itself, where inserting appends and erasing does nothing; the cases that
        // index a byte check for it.
        const size_t at = Roll(bytes.size() + 1);
        // One to 4 bytes, or in one case of four up to 64, clipped to what is left.
        const size_t length = std::min(bytes.size() - at, 1 + Roll(Roll(4) == 0 ? 64 : 4));
        switch (Roll(6)) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << Roll(8)));
                break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, Awkward()); break;
            // Repeats a piece in place: in "abcd", position 1 and length 2 give "abcbcd" after one
            // copy. The piece stays the same on each pass, since the copy lands in front of it.
            case 3:
                for (size_t copies = 1 + Roll(Roll(8) == 0 ? 200 : 3); copies > 0; --copies)
                    bytes.insert(at, bytes.substr(at, length));
                break;
            case 4: bytes.resize(at); break;
            default:
                if (at < bytes.size()) bytes[at] = static_cast<char>(Roll(256));
        }
    }
    return bytes;
}

std::string Mutator::Text(std::string_view input) {
    if (Roll(3) != 0) return Bytes(input);
    // Swaps a field of the text for an awkward one, keeping the rest.
    std::string text{input};
    const size_t from = Roll(text.size() + 1);
    // Takes 0 to 11 characters: with "12;34;56", from 3 and to 5, the awkward value "-1" gives
    // "12;-1;56".
    const size_t to = std::min(text.size(), from + Roll(12));
    return text.replace(from, to - from, Awkward());
}

std::string Mutator::Json(std::string_view input) {
    // Parses without exceptions and skips comments; text that isn't JSON comes back discarded and
    // gets byte damage instead.
    Document document = Document::parse(input, nullptr, false, true);
    if (document.is_discarded() || Roll(5) == 0) return Bytes(input);

    for (size_t changes = 1 + Roll(3); changes > 0; --changes) {
        // Collected anew for each change, because the one before may have moved or freed nodes.
        std::vector<Place> places;
        CollectPlaces(document, nullptr, places);
        const Place place = places[Roll(places.size())];
        Document& node = *place.node;
        switch (Roll(9)) {
            case 0: node = nullptr; break;
            case 1: {
                // The shift is at most 62, so the magnitude fits and can be negated without
                // overflow.
                const std::int64_t magnitude = std::int64_t{1} << Roll(63);
                node = Roll(2) ? -magnitude : magnitude;
                break;
            }
            case 2: node = node.is_number() && Roll(2) ? -node.get<double>() * 1e6 : 1e300; break;
            case 3:
                // The result is a string whatever the node was, so a number or an array changes
                // its type here.
                node = Text(node.is_string() ? node.get<std::string>()
                                             : node.dump(-1, ' ', false, Document::error_handler_t::replace));
                break;
            case 4: node = Roll(2) ? Document::array() : Document::object(); break;
            case 5:
                // Another node of the document, in this one's place.
                node = Document(*places[Roll(places.size())].node);
                break;
            case 6:
                if (place.parent && place.parent->is_array()) {
                    // An array's elements lie side by side, so the distance from the first is the
                    // index.
                    place.parent->erase(place.parent->begin() + (&node - &*place.parent->begin()));
                } else if (place.parent) {
                    for (auto member = place.parent->begin(); member != place.parent->end(); ++member) {
                        if (&*member == &node) {
                            place.parent->erase(member);
                            // Erasing invalidates the iterator, so the loop must end here.
                            break;
                        }
                    }
                }
                break;
            case 7:
                if (node.is_array() && !node.empty()) {
                    // A copy, since push_back may move the elements that a reference would point
                    // to.
                    const Document copy = node[Roll(node.size())];
                    for (size_t copies = 1 + Roll(50); copies > 0; --copies) node.push_back(copy);
                }
                break;
            default:
                if (node.is_object()) node[Awkward() + "x"] = Roll(2) ? Document(1) : Document("x");
        }
    }
    // Damaged strings may hold invalid UTF-8, on which dump would throw without the replace
    // handler.
    return document.dump(Roll(2) ? -1 : 2, ' ', false, Document::error_handler_t::replace);
}

FuzzBudget FuzzBudget::FromEnvironment(long usualIterations) {
    if (const std::optional<long> seconds = NumberFromEnvironment("SOUNDNESS_FUZZ_SECONDS")) {
        // The largest count leaves the time as the only practical limit.
        return {std::numeric_limits<long>::max(), std::chrono::seconds{*seconds}};
    }
    // A bound on the time too, for the slow builds of the sanitizers.
    return {usualIterations, std::chrono::seconds{20}};
}

std::uint64_t FuzzSeed() {
    return static_cast<std::uint64_t>(NumberFromEnvironment("SOUNDNESS_FUZZ_SEED").value_or(1));
}

long Fuzz(std::string_view name, const std::vector<std::string>& seeds,
          const std::function<std::string(Mutator&, std::string_view)>& mutate,
          const std::function<void(const std::string&)>& target, FuzzBudget budget, bool mayThrow) {
    // Roll(0) gives 0, which would index an empty list below.
    if (seeds.empty()) throw std::invalid_argument{"nothing to fuzz"};
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(budget.time);
    Watchdog watchdog;
    long count = 0, refused = 0;
    // The clock is read only between inputs, so a slow one can overrun the budget.
    for (; count < budget.iterations && Clock::now() < end; ++count) {
        // Each input has a seed of its own, so that one found in a long run can be made again.
        Mutator mutator{FuzzSeed() * 1'000'003 + static_cast<std::uint64_t>(count)};
        // With seed 1, input 5 starts its generator from 1000008, whatever inputs came before it.
        std::string input = mutate(mutator, seeds[mutator.Roll(seeds.size())]);
        // Damage upon damage goes deeper.
        for (size_t more = mutator.Roll(4) == 0 ? mutator.Roll(4) : 0; more > 0; --more)
            input = mutate(mutator, input);
        // Starts the clock after the input is made, so only the target is timed.
        watchdog.Begin(input);
        try {
            target(input);
        } catch (const std::exception& error) {
            // An error is what bad data should give, where the reader gives errors.
            if (!mayThrow) ADD_FAILURE() << error.what();
            ++refused;
        }
        watchdog.End();
        // Also sees assertions that failed inside the target without throwing, and failures from
        // earlier in the same test.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "input " << count << " of seed " << FuzzSeed() << ": "
                          << Document(input).dump(-1, ' ', true, Document::error_handler_t::replace);
            break;
        }
    }
    std::cout << fmt::format("fuzzed {}: {} inputs, {} refused\n", name, count, refused);
    return count;
}

}  // namespace test
