#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

Options::Size ParseSize(const std::string& text) {
    std::vector<int> sides;
    for (const std::string& piece : engine::Split(text, "x"))
        sides.push_back(engine::ParseNumber<int>(piece).value_or(0));
    if (sides.size() != 2 || std::ranges::min(sides) < kSmallestSide ||
        std::ranges::max(sides) > kLargestSide) {
        throw CLI::ValidationError{
            "--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide)};
    }
    return {sides[0], sides[1]};
}

}  // namespace

Options::Size Options::ScreenSize() const {
    return size.value_or(scene.starts_with("arena") ? Size{1280, 720} : Size{540, 960});
}

std::optional<Options> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                        const std::vector<ExtraOption>& extraOptions) {
    Options options;
    CLI::App parser{description};
    const auto addText = [&](const std::string& name, const std::string& valueName, const std::string& help,
                             const std::function<void(const std::string&)>& take) {
        return parser.add_option_function(name, take, help)->type_name(valueName);
    };
    addText("--scene", "NAME", "\"start\" is the main game, \"arenas\" the arena game", [&](auto& name) {
        options.scene = name;
    })->check(CLI::IsMember(engine::Scenes::Names()));
    addText("--size", "WxH", "The window's size in pixels",
            [&](auto& text) { options.size = ParseSize(text); });
    addText("--data", "DIR", "The folder for saved data", [&](auto& path) { options.dataFolder = path; });
    addText("--settings", "FILE", "Deployment settings that override the shipped ones", [&](auto& path) {
        options.settingsFile = std::filesystem::absolute(path);
    })->check(CLI::ExistingFile.description(""));
    parser.add_flag("--log", options.keepLog, "Keep the engine's log on");
    parser.add_flag("--uncapped", options.isUncapped, "Lift the frame limit, for measuring");
    for (const ExtraOption& extra : extraOptions) {
        parser.add_option(extra.name, *extra.values, extra.description)
            ->type_name(extra.valueName)
            ->allow_extra_args(false);
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    }
    return options;
}

}  // namespace app
