#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace gameplay {

// Places one level, for the developers' scenes that have no menus.
class TestTrack : public Component {
public:
    static void Describe(Fields<TestTrack>& fields) { fields.Add("level", &TestTrack::level); }

private:
    void Start() override;

    Template level;
};

}  // namespace gameplay
