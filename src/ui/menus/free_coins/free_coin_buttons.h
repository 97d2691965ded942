#pragma once

#include "framework/prelude.h"

namespace engine {
class Text;
}

namespace economy {
class CoinSpawnerEffect;
}

namespace gameplay {
struct GameConfig;
}

namespace ui {

// Opens the free-coin menu, and wears a notice if the coins were ready when the scene began.
class ButtonChest : public Component {
public:
    static void Describe(Fields<ButtonChest>& fields) { fields.Add("iconNotice", &ButtonChest::iconNotice); }

private:
    void Start() override;
    void OnClick();

    Ref<Object> iconNotice;
};

// Offers a random amount of coins for an ad, once in a scene.
class ButtonFreeCoin : public Component {
public:
    static void Describe(Fields<ButtonFreeCoin>& fields);

    void OnClick();

private:
    void Start() override;

    Ref<Text> labelCoin;
    int randomCoin = 0;
    Ref<economy::CoinSpawnerEffect> coinEffect;
    Asset<gameplay::GameConfig> gameConfig;
};

}  // namespace ui
