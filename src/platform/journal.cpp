#include "platform/journal.h"

#include <cerrno>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/storage/file_system.h"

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

// Appends to a file of our own: a link, or a file with another name as well, planted in its place is not
// written through.
std::error_code AppendLine(const fs::path& file, std::string_view line) {
    const int out =
        open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (out < 0) return {errno, std::generic_category()};
    std::error_code error;
    struct stat status {};
    if (fstat(out, &status) != 0) {
        error = {errno, std::generic_category()};
    } else if (!S_ISREG(status.st_mode) || status.st_nlink != 1) {
        error = engine::NotARegularFile();
    } else {
        // A full disk can have cut the last line short: this one starts on a line of its own.
        char last = '\n';
        std::string text;
        if (status.st_size > 0 && pread(out, &last, 1, status.st_size - 1) == 1 && last != '\n') text = "\n";
        text += line;
        for (std::string_view rest = text; !rest.empty() && !error;) {
            const ssize_t written = write(out, rest.data(), rest.size());
            if (written > 0) rest.remove_prefix(written);
            if (written < 0 && errno != EINTR) error = {errno, std::generic_category()};
        }
    }
    close(out);
    return error;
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

// The file is opened for each line, so that it may be rotated, or removed, in between.
void Journal::Append(std::string_view line) {
    const fs::path file = Application::dataFolder / (name + ".jsonl");
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        fs::create_directories(Application::dataFolder, error);
    } else if (size + line.size() > fullSize) {
        fs::rename(file, Application::dataFolder / (name + ".old.jsonl"), error);
    }

    if (AppendLine(file, line) && !std::exchange(hasReportedFailure, true)) {
        engine::Log::Warning("{} can't be written", file.string());
    }
}

}  // namespace platform
