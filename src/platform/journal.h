#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reporting.h"

namespace platform {

// One thing that a service was told.
struct JournalEntry {
    std::string service;
    std::string name;
    EventParameters parameters;

    // The parameters as a JSON object, in their order.
    std::string ParametersJson() const;
};

// A record in the data folder, NAME.jsonl, with a JSON object on each line. When it is full it becomes
// NAME.old.jsonl. Any thread may use it.
class Journal {
public:
    explicit Journal(std::string name, std::uintmax_t fullSize = 1 << 20)
        : name(std::move(name)), fullSize(fullSize) {}

    void Record(JournalEntry entry);
    bool IsWritable() const;

    // For the driver and the tests: from now on the latest entries are also kept in memory, until taken.
    void StartFeed();
    std::vector<JournalEntry> TakeFeed();

private:
    void Append(std::string_view line);

    const std::string name;
    const std::uintmax_t fullSize;  // bytes
    std::mutex mutex;
    bool hasReportedFailure = false;
    bool isFeeding = false;
    std::deque<JournalEntry> feed;
};

}  // namespace platform
