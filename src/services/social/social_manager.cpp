/*
 * Supplies the page link and the formatted level time for sharing, and handles the return from a
 * network's screen. Those handlers reset the shared background reason, so that a later switch away
 * from the game isn't put down to sharing.
 */
#include "services/social/social_manager.h"

#include "economy/stored_text.h"
#include "framework/globals.h"
#include "framework/utils/utils.h"
#include "gameplay/game.h"
#include "platform/settings.h"

namespace services {

const std::string& SocialManager::fullLink() {
    return platform::Settings::Current().links.gamePage;
}

std::string SocialManager::GetTimeFormatted() {
    return Utils::GetSplitedTime(gameplay::Game::levelTime()).Text();
}

void SocialManager::FBComposerResult(bool success) {
    Log::Info("FB Composer success : {}", economy::FlagText(success));
    // Reset whatever the outcome, because the player is back after a cancelled post too.
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
}

void SocialManager::TwiterComposerResult(bool success) {
    Log::Info("Twitter Composer success : {}", economy::FlagText(success));
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
}

void SocialManager::FacebookShareDialogSuccess(std::string_view /*result*/) {
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
    Log::Info("FacebookShareDialogSuccess");
}

}  // namespace services
