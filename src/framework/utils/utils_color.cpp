/*
 * Blends and converts colours, with each result worked out from the arguments alone.
 */
#include "framework/utils/utils.h"

namespace framework {

// If the blend pushes any channel above 1, the original colour comes back whole: 0.5 with an
// amount of 1.5 would reach 1.25, so nothing changes.
Color Utils::lightenColor(Color color, float amount) {
    const Color lighter = LerpUnclamped(color, Color::White(), amount).WithAlpha(color.a);
    return std::max({lighter.r, lighter.g, lighter.b}) > 1 ? color : lighter;
}

Color Utils::DesaturateColor(Color color, float amount) {
    // The weights add up to 1, so a grey stays as it is, while pure red becomes 0.3.
    const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return LerpUnclamped(color, Color{grey, grey, grey, color.a}, amount);
}

Color Utils::ColorFromHSV(float hue, float saturation, float value, float alpha) {
    // Hue is in degrees: 90 gives sector 1 and within 0.5, so at full saturation and value the
    // result is {0.5, 1, 0}.
    const int sector = static_cast<int>(hue / 60);
    const float within = hue / 60 - sector;
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * within);
    const float rising = value * (1 - saturation * (1 - within));
    switch (sector) {
        case 0: return {value, rising, low, alpha};
        case 1: return {falling, value, low, alpha};
        case 2: return {low, value, rising, alpha};
        case 3: return {low, falling, value, alpha};
        case 4: return {rising, low, value, alpha};
        default: return {value, low, falling, alpha};
    }
}

Pixel Utils::IntToColor(int number) {
    const auto lowByte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {lowByte(number / 65536), lowByte(number / 256), lowByte(number), 255};
}

std::string Utils::ColorToHex(Pixel color) {
    // Without the zero padding, small numbers would give fewer than the six digits that HexToColor
    // reads.
    return fmt::format("{:06X}", ColorToInt(color));
}

Pixel Utils::HexToColor(std::string_view text) {
    // The text comes without its "#", and whatever follows the first six characters is ignored.
    const std::optional<Color> color = Color::FromHex(fmt::format("#{}", text.substr(0, 6)));
    if (!color) throw std::invalid_argument{fmt::format("\"{}\" is not a colour", text)};
    return Pixel::From(*color);
}

}  // namespace framework
