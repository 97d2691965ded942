/*
 * Supplies the installation's three random identifiers from a text file with one on each line. Get
 * reads the file on its first call and keeps the result for the life of the process. Unless the
 * file holds exactly three well-formed lines, all three are made anew and written.
 */
#include "platform/local/identifiers.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/asset_files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace platform {
namespace {

using namespace engine;

bool IsIdentifier(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string MakeIdentifier(RandomStream& chance) {
    // Drawn in its own statement: C++ doesn't fix the order in which arguments are evaluated, so
    // two draws in one call could swap the halves.
    const std::uint64_t first = chance.Bits();
    return fmt::format("{:016x}{:016x}", first, chance.Bits());
}

Identifiers ReadOrMake() {
    const std::filesystem::path file = Application::dataFolder / "identifiers.txt";
    const std::vector<std::string> lines = Split(Trim(ReadFile(file).value_or("")), "\n");
    if (lines.size() == 3 && std::ranges::all_of(lines, IsIdentifier)) return {lines[0], lines[1], lines[2]};

    // A copy, so that a first run and a later one with the same seed play alike.
    RandomStream chance = Random();
    // Braces evaluate from left to right, so a seed gives each field the same value every time.
    const Identifiers made{MakeIdentifier(chance), MakeIdentifier(chance), MakeIdentifier(chance)};
    const std::string text = fmt::format("{}\n{}\n{}\n", made.device, made.advertising, made.install);
    // Not fatal: the identifiers hold for this run, and the next run makes others.
    if (const std::error_code error = WriteFileAtomically(file, text)) {
        Log::Warning("{} can't be written: {}", file.string(), error.message());
    }
    return made;
}

}  // namespace

const Identifiers& Identifiers::Get() {
    static const Identifiers identifiers = ReadOrMake();
    return identifiers;
}

}  // namespace platform
