/*
 * Gives screens and level elements a few stateless operations: swapping a ball skin, toggling an
 * object that may be absent, labelling the level and translating imported curve names into tween
 * eases.
 */
#include "gameplay/config/game_helper.h"

#include "framework/extensions.h"
#include "gameplay/progress/game_save_manager.h"

namespace gameplay {

Ref<Object> GameHelper::SpawnBall(Object& parent, const Template& skinTemplate) {
    Extensions::RemoveAllChilds(parent);
    const Ref<Object> ball = skinTemplate.Instantiate(parent);
    // Overrides whatever local pose the template carries, so each skin sits exactly on its parent.
    ball->SetLocalPose(Vec3{0}, Euler(Vec3{0}), Vec3{1});
    return ball;
}

void GameHelper::SetActive(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string GameHelper::GetCurrentLevelLabel() {
    return fmt::format("关卡 {}", GameSaveManager::Instance().GetLevelId());
}

Ease GameHelper::GetEase(CurveType curve) {
    using enum Ease;
    constexpr Ease kUnset = OutQuad;  // what a tween has when it is given none
    // Entries follow the order of CurveType, shifted by one because Null is -1: EaseOutQuad is 8
    // and reads entry 9, OutQuad. A new curve needs its entry at the same place and a new upper
    // bound below.
    constexpr std::array kEases{
        kUnset,     kUnset,  Linear,    Linear,     InSine,  // Null, Zero, Linear, Cosine, Sine
        InSine,     OutSine, InOutSine, InQuad,     OutQuad, InOutQuad, InCubic,    OutCubic,
        InOutCubic, InQuart, OutQuart,  InOutQuart, InQuint, OutQuint,  InOutQuint,
    };
    // Imported numbers may lie outside the enum. Those become Linear, while Null and Zero get the
    // tween's own default.
    const bool isKnown = curve >= CurveType::Null && curve <= CurveType::EaseInOutQuint;
    return isKnown ? kEases[static_cast<int>(curve) + 1] : Linear;
}

}  // namespace gameplay
