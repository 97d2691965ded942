/*
 * Opens the story menu if that is pending, clearing the request first so that it runs once.
 */
#include "gameplay/config/game_static.h"

#include "ui/menus/modes/menu_mode_story.h"

namespace gameplay {

void GameStatic::DoActionGoToStoryMode() {
    if (HomeAction != gameplay::HomeAction::GoStoryMode) return;
    HomeAction = gameplay::HomeAction::None;
    ui::MenuModeStory::Show();
}

}  // namespace gameplay
