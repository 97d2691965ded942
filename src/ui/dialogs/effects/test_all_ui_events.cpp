#include "ui/dialogs/effects/test_all_ui_events.h"

#include "engine/scene/field_types.h"

namespace ui {

void TestAllUIEvents::Describe(Fields<TestAllUIEvents>& fields) {
    fields.Add("textBox", &TestAllUIEvents::textBox);
}

void TestAllUIEvents::NewEvent(std::string_view eventDescription) {
    constexpr int kMostCharacters = 2000;
    std::string& text = textBox->text;
    text.insert(0, fmt::format("({}){:.6f}: {}\n", Time::FrameCount(), Time::RealNow(), eventDescription));

    int characters = 0;
    const auto beginsOneTooMany = [&](char byte) {
        return (byte & 0xC0) != 0x80 && ++characters > kMostCharacters;
    };
    text.erase(std::ranges::find_if(text, beginsOneTooMany), text.end());
}

}  // namespace ui
