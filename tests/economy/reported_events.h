#pragma once

#include <string>
#include <vector>

#include "services/analytics/custom_analytics.h"

namespace test {

// Collects the arena game's analytics events, each as "name | parameter=value | ...".
class ReportedEvents : public engine::Entity {
public:
    ReportedEvents() { services::CustomAnalytics::sink.Add(this, &ReportedEvents::Collect); }

    // Those since the last call that contain the text.
    std::vector<std::string> Take(std::string_view containing = "") {
        std::erase_if(lines, [&](const std::string& line) { return line.find(containing) == line.npos; });
        return std::exchange(lines, {});
    }

private:
    void Collect(std::string_view name, const services::CustomAnalytics::Parameters& parameters) {
        std::string& line = lines.emplace_back(name);
        for (const auto& [key, value] : parameters) line += fmt::format(" | {}={}", key, value);
    }

    std::vector<std::string> lines;
};

}  // namespace test
