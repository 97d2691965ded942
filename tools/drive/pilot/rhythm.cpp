#include "drive/pilot/rhythm.h"

#include <span>

namespace drive {
namespace {

constexpr int kShortestPeriod = Rhythm::kSamplesPerSecond / 3;
constexpr int kLongestPeriod = 30 * Rhythm::kSamplesPerSecond;
constexpr int kSamplesBetweenSearches = Rhythm::kSamplesPerSecond / 4;
constexpr float kWorstMismatch = 0.3f;
// A multiple of the period fits about as well as the period itself, and must be clearly better to win.
constexpr float kClearlyBetter = 0.08f;

}  // namespace

void Rhythm::Observe(Vec3 sample) {
    // The wait before the first move says nothing about the pattern.
    if (!hasVaried && !samples.empty()) {
        hasVaried = Distance(sample, samples.back()) > 1e-3f;
        if (!hasVaried) return;
    }
    samples.push_back(sample);
}

std::optional<Vec3> Rhythm::Foresee(float secondsAhead) const {
    if (!hasVaried) return std::nullopt;
    if (samples.size() >= nextSearch) {
        period = FindPeriod();
        nextSearch = samples.size() + kSamplesBetweenSearches;
    }
    if (period == 0) return std::nullopt;
    const int ahead = std::max(RoundToInt(secondsAhead * kSamplesPerSecond), 0);
    return samples[samples.size() - 1 - (period - ahead % period) % period];
}

int Rhythm::FindPeriod() const {
    const int longest = std::min(kLongestPeriod, static_cast<int>(samples.size()) * 4 / 5);
    int best = 0;
    float bestMismatch = kWorstMismatch;
    for (int candidate = kShortestPeriod; candidate <= longest; ++candidate) {
        const float mismatch = Mismatch(candidate);
        const bool isNeighbour = best == 0 || candidate < best * 5 / 4;
        if (mismatch < bestMismatch - (isNeighbour ? 0 : kClearlyBetter)) {
            best = candidate;
            bestMismatch = mismatch;
        }
    }
    return best;
}

float Rhythm::Mismatch(int lag) const {
    const int count = std::min(static_cast<int>(samples.size()) - lag, std::max(lag, 8 * kSamplesPerSecond));
    const std::span<const Vec3> latest = std::span{samples}.last(count);
    Vec3 mean;
    for (const Vec3& sample : latest) mean += sample / static_cast<float>(count);

    float difference = 0, spread = 0;
    for (int i = 0; i < count; ++i) {
        difference += Distance(latest[i], samples[samples.size() - count - lag + i]);
        spread += Distance(latest[i], mean);
    }
    // A stretch in which nothing happens matches too many others.
    return spread > 0.01f * count ? difference / spread : 1;
}

}  // namespace drive
