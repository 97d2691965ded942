#include "gameplay/config/game_static.h"

namespace gameplay {

void GameStatic::DoActionGoToStoryMode() {
    if (HomeAction != gameplay::HomeAction::GoStoryMode) return;
    HomeAction = gameplay::HomeAction::None;
}

}  // namespace gameplay
