// The level controller's one authoring operation, kept beside the controllers that it numbers.

#include <span>

#include "gameplay/level/level_controller.h"
#include "level_elements/controllers/checkpoints.h"
#include "level_elements/controllers/landmarks.h"

namespace gameplay {
namespace {

using level_elements::ControllerCheckpointInstant;
using level_elements::RemoteControl;

struct Entry {
    Ref<ControllerCheckpointInstant> controller;
    Vec3 position;
    int depth;
};

// 0 for a box that is placed on nothing, 1 for one placed on such a box, and so on. The chain of
// parents must end, or the recursion wouldn't.
int DepthOf(const RemoteControl& box) {
    return box.placementParent ? DepthOf(*box.placementParent) + 1 : 0;
}

// The rule for ties is no strict ordering, so the library's sorts can't take it.
void SortByDistance(std::span<Entry> run, Vec3 from) {
    const auto comesFirst = [&](Vec3 later, Vec3 earlier) {
        const float lead = Distance(earlier, from) - Distance(later, from);
        return lead > 0 || (lead == 0 && glm::any(glm::lessThan(later, earlier)));
    };
    // An insertion sort by adjacent swaps: distances 5, 3, 4 become 3, 5, 4 and then 3, 4, 5. Each
    // pass ends whatever comesFirst answers, since i only falls.
    for (size_t next = 1; next < run.size(); ++next) {
        for (size_t i = next; i > 0 && comesFirst(run[i].position, run[i - 1].position); --i)
            std::swap(run[i], run[i - 1]);
    }
}

}  // namespace

// Numbers the checkpoints from 1, by depth first and by distance within a depth. Controllers
// without a remote control are left out and keep their number.
void LevelController::OrderCheckpoints() {
    const auto controllers = object.GetAllInChildren<ControllerCheckpointInstant>();
    if (controllers.empty()) return Log::Info("No checkpoints found!");
    Log::Info("Found {} checkpoints", controllers.size());

    std::vector<Entry> entries;
    for (const auto& controller : controllers) {
        if (controller->remoteControl) {
            entries.push_back(
                {controller, controller->object.Position(), DepthOf(*controller->remoteControl)});
        } else {
            Log::Info("Did not find remote for {}", controller->Label());
        }
    }
    std::ranges::stable_sort(entries, {}, &Entry::depth);

    const auto start = object.GetInChildren<level_elements::ControllerLevelStart>();
    Vec3 reference = start ? start->object.Position() : Vec3{};
    // One round for each depth: upper_bound relies on the sort above to find where the depth ends.
    for (auto first = entries.begin(); first != entries.end();) {
        const std::span<Entry> run{first, std::ranges::upper_bound(entries, first->depth, {}, &Entry::depth)};
        SortByDistance(run, reference);
        // Several checkpoints of one depth pass on the position of their last one, from which the
        // next depth is measured; a single one leaves the reference as it was.
        if (run.size() > 1) reference = run.back().position;
        first += std::ssize(run);
    }

    int number = 0;
    for (const Entry& entry : entries) {
        entry.controller->checkPointNumber = ++number;
        Log::Info("setting {} to {}", entry.controller->Label(), number);
    }
}

}  // namespace gameplay
