/*
 * Turns a recording into XML and back. The root holds two lists, BallData with one element for
 * each physics step and TouchData with one for each swipe. The reading helpers throw
 * std::invalid_argument on the first bad attribute, so FromXml never returns a half-read record. A
 * change to an attribute's name or meaning has to be made in both FromXml and ToXml.
 */
#include "gameplay/recording/game_record.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/application.h"
#include "engine/storage/files.h"
#include "framework/utils/utils.h"
#include "gameplay/game.h"

namespace gameplay {
namespace {

// Digits after the point in each written number but the frame: 0.123456 is kept as 0.12346.
constexpr int kDecimals = 5;
// No level reaches this far from its centre, in metres, metres a second or degrees a second; a larger number
// in a recording is garbage that would throw the ball out of the world.
constexpr float kFarthest = 1e6f;

void CreateAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.append_attribute(name).set_value(value.c_str());
}

// The view points into the document's own memory, so it must not outlive the document.
std::string_view TextOf(pugi::xml_node element, const char* name) {
    if (const pugi::xml_attribute attribute = element.attribute(name)) return attribute.value();
    throw std::invalid_argument{fmt::format("an element lacks \"{}\"", name)};
}

// T sets what counts as a number: the frame is read as an int, the duration as a float.
template <class T>
T NumberOf(pugi::xml_node element, const char* name) {
    if (const std::optional<T> number = ParseNumber<T>(TextOf(element, name))) return *number;
    throw std::invalid_argument{fmt::format("\"{}\" is not a number", name)};
}

// Looks at the size whatever the sign: -2e6 throws, while exactly 1e6 passes. Returns its argument
// so that it can wrap a read.
float Checked(float number, const char* name) {
    if (std::abs(number) > kFarthest)
        throw std::invalid_argument{fmt::format("\"{}\" is out of reach", name)};
    return number;
}

Vec3 VectorOf(pugi::xml_node element, const char* name) {
    const Vec3 vector = Utils::StringToVector3(TextOf(element, name));
    for (int axis = 0; axis < 3; ++axis) Checked(vector[axis], name);
    return vector;
}

// Two parts written as 0.70711 and two as 0 give a length of about 1.000005, which is accepted and
// scaled back to 1. A rotation of four zeros fails the lower bound, so it never reaches the
// division in normalize.
Quat RotationOf(pugi::xml_node element, const char* name) {
    const Quat rotation = Utils::StringToQuaternion(TextOf(element, name));
    for (int part = 0; part < 4; ++part) Checked(rotation[part], name);
    // Rounding leaves a recorded rotation a little off unit length; a far longer or shorter one is garbage.
    if (const float length = glm::length(rotation); length < 0.5f || length > 2) {
        throw std::invalid_argument{fmt::format("\"{}\" is not a rotation", name)};
    }
    return glm::normalize(rotation);
}

// Zero is allowed.
float DurationOf(pugi::xml_node element, const char* name) {
    const float seconds = Checked(NumberOf<float>(element, name), name);
    if (seconds < 0) throw std::invalid_argument{fmt::format("\"{}\" is negative", name)};
    return seconds;
}

}  // namespace

// Dots are taken out of the level's name before the extension is added, so "1.2" contributes "12".
// Recorder and player both get their path here, which is how the one finds what the other saved.
std::filesystem::path GameRecord::FileOfLevel() {
    return Application::dataFolder /
           (SafeFileName("GameRecording_" + ReplaceAll(Game::currentLevelName, ".", "")) + ".xml");
}

// The number is padded to two digits: level 7 gives GameRecording_Tutorial07.xml, level 12 gives
// GameRecording_Tutorial12.xml.
std::string GameRecord::TutorialOfLevel() {
    return fmt::format("Recordings/GameRecording_Tutorial{:02}.xml", Game::currentLevelNumber);
}

GameRecord GameRecord::FromXml(std::string_view text) {
    pugi::xml_document document;
    // pugixml reports an error for a text without any element too, so past this point there is a
    // root. Its name isn't checked.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        throw std::invalid_argument{result.description()};
    }
    GameRecord record;
    for (const pugi::xml_node list : document.document_element()) {
        const std::string_view name = list.name();
        for (const pugi::xml_node item : list) {
            // Stray text between the elements has no attributes and would otherwise make the whole
            // recording fail.
            if (item.type() != pugi::node_element) continue;
            // The list's name decides how its items are read; the items' own names are ignored,
            // and so are lists with other names.
            if (name == "BallData") {
                record.steps.push_back({VectorOf(item, "pos"), RotationOf(item, "rot"), VectorOf(item, "vel"),
                                        VectorOf(item, "avel")});
            } else if (name == "TouchData") {
                record.swipes.push_back({NumberOf<int>(item, "f"), VectorOf(item, "posS"),
                                         VectorOf(item, "posE"), DurationOf(item, "dur")});
            }
        }
    }
    return record;
}

std::string GameRecord::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("GameRecord");
    pugi::xml_node rootNodeBallData = root.append_child("BallData");
    for (const Step& step : steps) {
        const pugi::xml_node element = rootNodeBallData.append_child("b");
        CreateAttribute(element, "pos", Utils::Vector3ToString(step.position, kDecimals));
        CreateAttribute(element, "rot", Utils::QuaternionToString(step.rotation, kDecimals));
        CreateAttribute(element, "vel", Utils::Vector3ToString(step.velocity, kDecimals));
        CreateAttribute(element, "avel", Utils::Vector3ToString(step.angularVelocity, kDecimals));
    }
    pugi::xml_node rootNodeTouchData = root.append_child("TouchData");
    for (const Swipe& swipe : swipes) {
        const pugi::xml_node element = rootNodeTouchData.append_child("t");
        CreateAttribute(element, "f", std::to_string(swipe.frame));
        CreateAttribute(element, "posS", Utils::Vector3ToString(swipe.start, kDecimals));
        CreateAttribute(element, "posE", Utils::Vector3ToString(swipe.end, kDecimals));
        CreateAttribute(element, "dur",
                        fmt::format("{:.{}f}", Utils::RoundFloat(swipe.duration, kDecimals), kDecimals));
    }
    std::ostringstream text;
    // Raw format writes no indents or line breaks, which keeps a file with an element for every
    // physics step smaller.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

}  // namespace gameplay
