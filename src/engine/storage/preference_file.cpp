#include "engine/storage/preference_file.h"

#include <charconv>
#include <cstdint>

#include "engine/core/asset_files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kHeading = "preferences 1\n";

std::string Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

// The last line of a file: the FNV-1a hash of all that precedes it.
std::string ChecksumLine(std::string_view body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("checksum {:016x}\n", hash);
}

std::string EncodeValue(int number) {
    return fmt::format("int\t{}", number);
}

std::string EncodeValue(float number) {
    return fmt::format("float\t{}", number);
}

std::string EncodeValue(const std::string& text) {
    return "text\t" + Escape(text);
}

// Unlike ParseNumber, this takes infinities and NaN.
template <class T>
std::optional<Preferences::Value> DecodeNumber(std::string_view text) {
    T number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{})
        return std::nullopt;
    return number;
}

std::optional<Preferences::Value> DecodeValue(std::string_view type, std::string_view text) {
    if (type == "int") return DecodeNumber<int>(text);
    if (type == "float") return DecodeNumber<float>(text);
    if (type == "text") return Unescape(text);
    return std::nullopt;
}

std::string Encode(const PreferenceTable& table) {
    std::string body{kHeading};
    for (const auto& [key, value] : table) {
        const std::string typed = std::visit([](const auto& held) { return EncodeValue(held); }, value);
        body += fmt::format("{}\t{}\n", Escape(key), typed);
    }
    return body + ChecksumLine(body);
}

std::optional<PreferenceTable> Decode(std::string_view bytes) {
    const std::string_view body = bytes.substr(0, bytes.rfind("checksum "));
    if (!body.starts_with(kHeading) || bytes.substr(body.size()) != ChecksumLine(body)) return std::nullopt;

    PreferenceTable table;
    for (const std::string& line : Split(body.substr(kHeading.size()), "\n")) {
        if (line.empty()) continue;
        const std::vector<std::string> columns = Split(line, "\t");
        const auto value = columns.size() == 3 ? DecodeValue(columns[1], columns[2]) : std::nullopt;
        if (!value) return std::nullopt;
        table.emplace(Unescape(columns[0]), *value);
    }
    return table;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

std::optional<PreferenceTable> PreferenceFile::Read() {
    if (!Exists(path)) return std::nullopt;
    std::optional<PreferenceTable> table = Decode(ReadFile(path).value_or(""));
    if (!table) {
        Log::Error("{} is unreadable and will be set aside", path.string());
        SetAside();
    }
    return table;
}

std::error_code PreferenceFile::Write(const PreferenceTable& table) {
    if (const std::error_code error = mustBeSetAside ? SetAside() : std::error_code{}) return error;
    return WriteFileAtomically(path, Encode(table));
}

std::error_code PreferenceFile::SetAside() {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    mustBeSetAside = error && Exists(path);
    return error;
}

}  // namespace engine
