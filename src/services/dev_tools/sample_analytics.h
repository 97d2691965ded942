#pragma once

#include "framework/prelude.h"

namespace services {

// The analytics module's sample: each button sends the test event that its object's name calls for.
class SampleAnalytics : public Component {
public:
    static void Describe(Fields<SampleAnalytics>& fields) {
        fields.Add("buttons", &SampleAnalytics::buttons);
    }

private:
    void Start() override;

    // Nothing for a name it doesn't know.
    static Callback ActionOf(std::string_view name);

    std::vector<Ref<Object>> buttons;  // each with a button and a child text
};

}  // namespace services
