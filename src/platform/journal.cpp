#include "platform/journal.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Application;
using nlohmann::ordered_json;

constexpr size_t kLongestFeed = 10'000;

ordered_json ToJson(const EventParameters& parameters) {
    ordered_json object = ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.key] = value; }, parameter.value);
    }
    return object;
}

// Bytes that aren't UTF-8 are replaced, where the library would throw.
std::string OneLine(const ordered_json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, ordered_json::error_handler_t::replace);
}

}  // namespace

std::string JournalEntry::ParametersJson() const {
    return OneLine(ToJson(parameters));
}

void Journal::Record(JournalEntry entry) {
    const std::string line = OneLine({{"time", engine::FormatDate(engine::Calendar::UtcNow())},
                                      {"service", entry.service},
                                      {"name", entry.name},
                                      {"params", ToJson(entry.parameters)}});
    const std::scoped_lock lock{mutex};
    Append(line + '\n');
    if (!isFeeding) return;
    if (feed.size() == kLongestFeed) feed.pop_front();
    feed.push_back(std::move(entry));
}

bool Journal::IsWritable() const {
    std::error_code ignored;
    fs::create_directories(Application::dataFolder, ignored);
    return fs::is_directory(Application::dataFolder, ignored) &&
           access(Application::dataFolder.c_str(), W_OK) == 0;
}

void Journal::StartFeed() {
    const std::scoped_lock lock{mutex};
    isFeeding = true;
}

std::vector<JournalEntry> Journal::TakeFeed() {
    const std::scoped_lock lock{mutex};
    std::vector<JournalEntry> entries{feed.begin(), feed.end()};
    feed.clear();
    return entries;
}

// The file is opened for each line, so another copy of the game can append to it and rotate it too.
void Journal::Append(std::string_view line) {
    const fs::path file = Application::dataFolder / (name + ".jsonl");
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        fs::create_directories(Application::dataFolder, error);
    } else if (size + line.size() > fullSize) {
        fs::rename(file, Application::dataFolder / (name + ".old.jsonl"), error);
    }

    std::ofstream stream{file, std::ios::app};
    if (!(stream << line << std::flush) && !std::exchange(hasReportedFailure, true)) {
        engine::Log::Warning("{} can't be written", file.string());
    }
}

}  // namespace platform
