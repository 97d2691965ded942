/*
 * Writes level records to text and reads them back, singly or as a list joined by arraySeperator.
 * Each record type's Encode and Decode share one field order and must change together; the two
 * templates build the list forms from them. A single record is read into a copy, which replaces
 * the original only when all of it is good.
 */
#include "economy/level_data.h"

#include "economy/stored_text.h"

namespace economy {
namespace {

template <class Record>
std::string EncodeAll(const std::vector<Record>& records) {
    // An empty list gives an empty text, which DecodeAll answers with false.
    std::string text;
    for (const Record& record : records) {
        if (!text.empty()) text += Record::arraySeperator;
        text += record.Encode();
    }
    return text;
}

template <class Record>
bool DecodeAll(std::string_view encoded, std::vector<Record>& records) {
    // Cleared before the test, so a false result also leaves the list empty.
    records.clear();
    if (encoded.empty()) return false;
    // A view of length 1, because the separator is a lone char with no terminating zero.
    for (const std::string& part : Split(encoded, {&Record::arraySeperator, 1})) {
        Record record;
        // The size is read before the push, so it is the index of this part: if the third is
        // damaged, Fresh(2) takes its place and later records keep their positions.
        records.push_back(record.Decode(part) ? record : Record::Fresh(static_cast<int>(records.size())));
    }
    return true;
}

}  // namespace

LevelData LevelData::Fresh(int index) {
    LevelData fresh{.id = index};
    // A plain LevelData{} has 0 here, which would read as reached without a start.
    fresh.attemptsPerPoint.fill(kNotReached);
    return fresh;
}

std::string LevelData::ToString() const {
    return fmt::format("[LevelData] {} : {:.7g} => {} visited = {}", id + 1, record, currentPoints,
                       FlagText(visited));
}

std::string LevelData::Encode() const {
    return fmt::format("{};{:.7g};{};{};{}", id, record, currentPoints, fmt::join(attemptsPerPoint, ","),
                       FlagText(visited));
}

bool LevelData::Decode(std::string_view encoded) {
    LevelData read = *this;
    std::string attemptsText;
    // ReadFields returns the index of a damaged field, so a result means failure.
    if (ReadFields(encoded, read.id, read.record, read.currentPoints, attemptsText, read.visited))
        return false;
    // The points serve as an index into attemptsPerPoint, whose last entry is maxPointsForLevel.
    if (read.record < 0 || read.currentPoints < 0 || read.currentPoints > EconomySettings::maxPointsForLevel)
        return false;

    // A list of another length is passed over.
    if (Split(attemptsText, ",").size() == attemptsPerPoint.size()) {
        std::vector<int> attempts;
        // A list of the right length with an unreadable number still refuses the whole record.
        if (!ReadText(attemptsText, attempts)) return false;
        std::ranges::copy(attempts, read.attemptsPerPoint.begin());
    }
    *this = read;
    return true;
}

std::string LevelData::Encode(const std::vector<LevelData>& ldArray) {
    return EncodeAll(ldArray);
}

bool LevelData::Decode(std::string_view encoded, std::vector<LevelData>& ldArray) {
    return DecodeAll(encoded, ldArray);
}

std::string TutorialLevelData::ToString() const {
    return fmt::format("[TutorialLevelData] {} : {}", id + 1, FlagText(finished));
}

std::string TutorialLevelData::Encode() const {
    return fmt::format("{};{};{};{};{}", id, FlagText(started), FlagText(finished), FlagText(startedVideo),
                       FlagText(finishedVideo));
}

bool TutorialLevelData::Decode(std::string_view encoded) {
    TutorialLevelData read = *this;
    if (ReadFields(encoded, read.id, read.started, read.finished, read.startedVideo, read.finishedVideo))
        return false;
    *this = read;
    return true;
}

std::string TutorialLevelData::Encode(const std::vector<TutorialLevelData>& ldArray) {
    return EncodeAll(ldArray);
}

bool TutorialLevelData::Decode(std::string_view encoded, std::vector<TutorialLevelData>& ldArray) {
    return DecodeAll(encoded, ldArray);
}

}  // namespace economy
