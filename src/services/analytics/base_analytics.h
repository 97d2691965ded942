#pragma once

#include <variant>

#include "framework/prelude.h"

namespace services {

// One paid showing of an ad.
struct ImpressionData {
    std::string ToString() const {
        return fmt::format("Format: {0}, Country: {1}, Network: {2}, Placement: {3}, Revenue: {4}", AdFormat,
                           CountryCode, NetworkName, Placement, Revenue);
    }

    std::string AdFormat;
    std::string AdUnitIdentifier;
    std::string CountryCode;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  // US dollars
};

// A back end that takes the main game's analytics events, from any thread.
class BaseAnalytics : public Component {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using Map = std::vector<std::pair<std::string, Value>>;

    virtual void Init() = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::int64_t value) = 0;
    virtual void LogEvent(std::string_view name, double value) = 0;
    virtual void LogEvent(std::string_view name, const std::string& value) = 0;
    virtual void LogEvent(std::string_view name, const Map& values) = 0;
};

}  // namespace services
