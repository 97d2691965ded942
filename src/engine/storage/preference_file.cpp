/*
 * Turns a table of preferences into checked text and back, and keeps it in two files.
 * PreferenceFile handles one file: Read decodes it and moves a damaged one aside, and Write
 * replaces it whole. SavedPreferences loads both files, prefers the main one, and numbers writes
 * by revision so that a late writer can't put older values back. A failed setting aside or an
 * unreadable file is remembered from loading and holds back later writes.
 */
#include "engine/storage/preference_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// Decode demands these exact bytes, so changing them makes it treat existing files as damaged.
constexpr std::string_view kHeading = "preferences 1\n";

// The percent sign goes first, or those that the other two steps add would be escaped again.
std::string Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

// Undoes Escape in reverse order. The text "50%0A" is stored as "50%250A"; turning %25 back first
// would make a line break of it.
std::string Unescape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

// The last line of a file: the FNV-1a hash of all that precedes it.
std::string ChecksumLine(std::string_view body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The bytes must be unsigned, as a negative char would change the upper bits of the hash too.
    // The product wraps at 64 bits, as the hash requires.
    for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("checksum {:016x}\n", hash);
}

// Encode picks among these overloads by the type held. A new type in Preferences::Value needs one
// here and a branch in DecodeValue.
std::string EncodeValue(int number) {
    return fmt::format("int\t{}", number);
}

std::string EncodeValue(float number) {
    // Without a precision, fmt writes the shortest digits that read back as the same float.
    return fmt::format("float\t{}", number);
}

std::string EncodeValue(const std::string& text) {
    return "text\t" + Escape(text);
}

// Unlike ParseNumber, this takes infinities and NaN. The whole text must be the number.
template <class T>
std::optional<Preferences::Value> DecodeNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12x" stops before the end and a number too big for T gives an error, so both count as
    // unreadable.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::optional<Preferences::Value> DecodeValue(std::string_view type, std::string_view text) {
    if (type == "int") return DecodeNumber<int>(text);
    if (type == "float") return DecodeNumber<float>(text);
    if (type == "text") return Unescape(text);
    return std::nullopt;
}

// The map is sorted, so the order of changes doesn't affect the file. A volume of 0.5 gives the
// columns volume, float and 0.5, parted by tabs.
std::string Encode(const PreferenceTable& table) {
    std::string body{kHeading};
    for (const auto& [key, value] : table) {
        const std::string typed = std::visit([](const auto& held) { return EncodeValue(held); }, value);
        body += fmt::format("{}\t{}\n", Escape(key), typed);
    }
    return body + ChecksumLine(body);
}

// None when the file is damaged. A line that the checksum vouches for but that can't be read, made by hand
// or by another version, is only counted.
std::optional<PreferenceTable> Decode(std::string_view bytes, int& unreadLines) {
    // The last "checksum " is taken, as a value's text may hold that word too. With none, the body
    // is the whole file and the empty rest fails the comparison below.
    const std::string_view body = bytes.substr(0, bytes.rfind("checksum "));
    if (!body.starts_with(kHeading) || bytes.substr(body.size()) != ChecksumLine(body)) return std::nullopt;

    PreferenceTable table;
    for (const std::string& line : Split(body.substr(kHeading.size()), "\n")) {
        if (line.empty()) continue;
        const std::vector<std::string> columns = Split(line, "\t");
        // Encode puts exactly two tabs in a line, since Escape replaces those inside keys and
        // texts.
        const auto value = columns.size() == 3 ? DecodeValue(columns[1], columns[2]) : std::nullopt;
        if (value) {
            // When a key occurs twice, the first line wins.
            table.emplace(Unescape(columns[0]), *value);
        } else {
            ++unreadLines;
        }
    }
    return table;
}

}  // namespace

std::optional<PreferenceTable> PreferenceFile::Read(std::error_code& error) {
    std::string bytes;
    error = files->Read(path, bytes);
    if (error == std::errc::no_such_file_or_directory) {
        error = {};
        return std::nullopt;
    }
    // Not damage: it may well read next time, so it stays.
    if (error && error != NotARegularFile()) return std::nullopt;

    int unreadLines = 0;
    // What isn't a regular file was never read; it goes the way of a damaged one and is set aside.
    std::optional<PreferenceTable> table = error ? std::nullopt : Decode(bytes, unreadLines);
    error = {};
    if (unreadLines > 0)
        Log::Warning("{}: {} values can't be read, and are left out", path.string(), unreadLines);
    if (!table) {
        Log::Error("{} is unreadable and will be set aside", path.string());
        // A failure here is kept in mustBeSetAside, and Write tries again.
        SetAside();
    }
    return table;
}

std::error_code PreferenceFile::Write(const PreferenceTable& table) {
    // Until the damaged file has been moved, nothing is written over it.
    if (const std::error_code error = mustBeSetAside ? SetAside() : std::error_code{}) return error;
    return WriteFileAtomically(path, Encode(table), *files);
}

std::error_code PreferenceFile::SetAside() {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::vector<std::string> names;
    std::error_code error = files->List(folder, names);
    std::string aside;
    // A rename would replace a file already at the name, so the number rises until it is free:
    // with damaged-1 taken, damaged-2 is used. The test for empty makes the loop run at least
    // once, even when the listing failed.
    for (int number = 1; aside.empty() || std::ranges::count(names, aside) > 0; ++number) {
        aside = fmt::format("{}.damaged-{}", path.filename().string(), number);
    }
    if (!error) error = files->Rename(path, folder / aside);
    if (!error) error = files->SyncFolder(folder);
    // A file that has gone missing needs no setting aside, so that counts as success.
    mustBeSetAside = error && error != std::errc::no_such_file_or_directory;
    return mustBeSetAside ? error : std::error_code{};
}

SavedPreferences::SavedPreferences(const std::filesystem::path& folder, FileSystem& files)
    : main(folder / "preferences.txt", files), spare(folder / "preferences.spare.txt", files) {}

PreferenceTable SavedPreferences::Load() {
    // Both copies are read even when the main one is good, so that a damaged spare is found and
    // set aside too.
    std::optional<PreferenceTable> saved = main.Read(isReadOnly);
    std::optional<PreferenceTable> lastGood = spare.Read(isReadOnly);
    // On a first run both are missing, which counts as nothing lost.
    isACopyLost = saved.has_value() != lastGood.has_value();
    if (saved) return std::move(*saved);
    return lastGood ? std::move(*lastGood) : PreferenceTable{};
}

std::optional<PreferenceTable> SavedPreferences::Copy::Read(bool& isReadOnly) {
    std::error_code error;
    std::optional<PreferenceTable> table = file.Read(error);
    if (error) {
        // Only ever set, so a good read of the other copy doesn't undo it.
        isReadOnly = true;
        Log::Error("{} can't be read ({}): play goes on, and no progress is saved over it",
                   file.Path().string(), error.message());
    }
    return table;
}

void SavedPreferences::Copy::Write(const PreferenceTable& table, Revision revision, bool isReadOnly) {
    // Skips finished work without waiting for the lock. The same test is repeated under the lock,
    // because another thread may have written meanwhile: a writer that waits with revision 6 while
    // 7 is saved then drops its older table.
    if (isReadOnly || written >= revision) return;
    const std::scoped_lock lock{mutex};
    if (written >= revision) return;

    // One flag for both copies, so a full disk is logged once and not at every save.
    static std::atomic<bool> hasReported = false;
    if (const std::error_code error = file.Write(table); !error) {
        // Moves on only after success, so a later call with the same revision tries again.
        written = revision;
    } else if (!hasReported.exchange(true)) {
        Log::Error("Progress can't be saved to {}: {}", file.Path().string(), error.message());
    }
}

}  // namespace engine
