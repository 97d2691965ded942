/*
 * Turns vectors, quaternions and time spans into text and back, and rounds numbers for display.
 * Writers and readers share a format: semicolons between the numbers of a vector or quaternion,
 * commas between the parts of a time span. A wrong number of fields is reported by a log line, an
 * empty optional or a false result, while a field that is not a number throws from ParseField.
 */
#include "framework/utils/utils.h"

namespace framework {
namespace {

template <class T>
T ParseField(std::string_view field) {
    if (const std::optional<T> number = ParseNumber<T>(field)) return *number;
    throw std::invalid_argument{fmt::format("\"{}\" is not a number", field)};
}

std::string JoinRounded(std::vector<float> numbers, int decimals) {
    // Adding zero turns a negative zero into a plain one.
    for (float& number : numbers) number = Utils::RoundFloat(number, decimals) + 0.f;
    return fmt::format("{:.{}f}", fmt::join(numbers, ";"), decimals);
}

}  // namespace

float Utils::RoundFloat(float x, int decimals) {
    const float factor = std::pow(10.f, static_cast<float>(decimals));
    // In the default rounding mode, halves go to the even neighbour: 1.25 to one decimal is 12.5,
    // then 12, and gives 1.2.
    return std::nearbyint(x * factor) / factor;
}

Vec3 Utils::RoundVector3(Vec3 v, int decimals) {
    return {RoundFloat(v.x, decimals), RoundFloat(v.y, decimals), RoundFloat(v.z, decimals)};
}

Vec3 Utils::ClampVector3(Vec3 v, Vec3 min, Vec3 max) {
    return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
}

std::string Utils::Vector3ToString(Vec3 v, int decimals) {
    return JoinRounded({v.x, v.y, v.z}, decimals);
}

std::string Utils::QuaternionToString(Quat q, int decimals) {
    // The real part w goes first, and StringToQuaternion passes the fields on in this same order.
    return JoinRounded({q.w, q.x, q.y, q.z}, decimals);
}

Vec3 Utils::StringToVector3(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ";");
    if (fields.size() != 3) {
        Log::Info("StringToVector3 Failed:{}", text);
        return {};
    }
    return {ParseField<float>(fields[0]), ParseField<float>(fields[1]), ParseField<float>(fields[2])};
}

Quat Utils::StringToQuaternion(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ";");
    if (fields.size() != 4) {
        Log::Info("StringToQuaternion Failed:{}", text);
        return {};
    }
    return {ParseField<float>(fields[0]), ParseField<float>(fields[1]), ParseField<float>(fields[2]),
            ParseField<float>(fields[3])};
}

Utils::SplitTime Utils::GetSplitedTime(float seconds) {
    // Rounding comes before the split so that it can carry over: 59.999 becomes 60 and gives 1
    // minute, 0 seconds and 0 hundredths.
    const float rounded = RoundFloat(seconds, 2);
    const int whole = FloorToInt(rounded);
    // Cutting off instead of rounding would lose a hundredth, as 0.29 is held as slightly less and
    // times 100 falls just short of 29.
    return {whole / 60, whole % 60, std::abs(RoundToInt(rounded * 100.0)) % 100};
}

std::string Utils::SplitTime::Text() const {
    return fmt::format("{:02}:{:02}.{:02}", minutes, seconds, hundredths);
}

std::string Utils::EncodeTimeSpan(TimeSpan span) {
    // The span counts milliseconds: 90061500 gives "1,1,1,1,500" for days, hours, minutes, seconds
    // and the rest. Division cuts towards zero, so each part of a negative span carries the sign
    // and DecodeTimeSpan adds them up to the same span.
    const std::int64_t seconds = span.count() / 1000;
    const std::string text =
        fmt::format("{},{},{},{}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return span.count() % 1000 == 0 ? text : fmt::format("{},{}", text, span.count() % 1000);
}

std::optional<TimeSpan> Utils::DecodeTimeSpan(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ",");
    if (fields.size() < 4) return std::nullopt;
    using namespace std::chrono;
    // Milliseconds are read only when there are exactly five fields; EncodeTimeSpan leaves them
    // out when they are zero.
    return TimeSpan{fields.size() == 5 ? ParseField<int>(fields[4]) : 0} + days{ParseField<int>(fields[0])} +
           hours{ParseField<int>(fields[1])} + minutes{ParseField<int>(fields[2])} +
           seconds{ParseField<int>(fields[3])};
}

std::string Utils::EncodeTimeSpanList(const std::vector<TimeSpan>& spans, char separator) {
    std::string text;
    for (const TimeSpan span : spans) {
        // An encoded span is never empty, so empty text means this is the first one. The separator
        // must not be a comma, which DecodeTimeSpan splits at.
        if (!text.empty()) text += separator;
        text += EncodeTimeSpan(span);
    }
    return text;
}

bool Utils::DecodeTimeSpanList(std::string_view text, std::vector<TimeSpan>& spans, char separator) {
    // The list is emptied first, so old entries are gone even if a bad number throws halfway.
    spans.clear();
    bool isWhole = true;
    for (const std::string& part : Split(text, {&separator, 1})) {
        if (const std::optional<TimeSpan> span = DecodeTimeSpan(part)) {
            spans.push_back(*span);
        } else if (!part.empty()) {
            isWhole = false;
        }
    }
    return isWhole;
}

}  // namespace framework
