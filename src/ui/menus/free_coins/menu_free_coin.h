#pragma once

#include "framework/menus/simple_menu.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace economy {
class CoinSpawnerEffect;
}

namespace gameplay {
struct GameConfig;
}

namespace ui {

// Offers coins for an ad, and then counts down a wait that outlasts the process.
class MenuFreeCoin : public SimpleMenu<MenuFreeCoin> {
public:
    static void Describe(Fields<MenuFreeCoin>& fields);

    static bool IsReady() { return GetNextTime() <= GetCurrentTimeStamp(); }

    // Time stamps are whole seconds since 1970 on the local clock.
    static std::int64_t GetNextTime();
    static std::int64_t GetCurrentTimeStamp();
    static std::string GetTextTime(int seconds);

    void OnClickGet();
    void OnClickClose() { Hide(); }
    void ShowUICountDown();
    void SaveNextTime() const;

private:
    void OnEnable() override;
    void Start() override;

    Routine CountDown();
    void GiveCoins();

    Ref<Text> labelCoin;
    Ref<Text> labelCountDown;
    Ref<Button> buttonGet;
    Ref<Button> buttonClose;
    Ref<Object> panelCountDown;
    Ref<economy::CoinSpawnerEffect> coinEffect;
    Asset<gameplay::GameConfig> gameConfig;
};

}  // namespace ui
