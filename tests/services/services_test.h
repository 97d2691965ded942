#pragma once

#include "engine/scene/scenes.h"
#include "game_support/game_test.h"

namespace test {

// The start scene's services, with a scene of menus but no play after them.
class MainServicesTest : public GameTest {
protected:
    MainServicesTest() {
        WriteAsset("scenes/game.json", R"({"children": [{"template": "ui/menus/menu_manager"}]})");
    }

    void BootAndLoad() {
        Boot();
        Do("wait 4");
        ASSERT_EQ(Scenes::ActiveName(), "game");
    }
    // The kind of the ad on the screen; empty without one.
    std::string Ad() {
        const Json ad = State()["ad"];
        return ad.IsNull() ? "" : ad.Text();
    }
};

}  // namespace test
