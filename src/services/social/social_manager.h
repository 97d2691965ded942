#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace services {

// The arena game's sharing texts. No network takes its posts, so a share has no effect and no outcome.
class SocialManager {
public:
    enum class SharePlatform { Facebook, Twitter, Other };
    using ShareResultEventhandler = Delegate<SharePlatform, bool>;

    static constexpr std::string_view fbPostMesageRewarded = "Hey, check out this game, Skelvane Tarrowen!";
    static constexpr std::string_view twitterPostMessageRewarded = fbPostMesageRewarded;
    static constexpr std::string_view otherPostMessageRewarded = fbPostMesageRewarded;
    static constexpr std::string_view fbPostMesage = "Check out my score on Skelvane Tarrowen!";
    static constexpr std::string_view twitterPostMessage = fbPostMesage;
    static constexpr std::string_view otherPostMessage = fbPostMesage;
    static constexpr std::string_view defaultShareImagePath = "share.png";

    // The game's page, from the deployment settings.
    static const std::string& fullLink();
    static const std::string& fullLinkRewarded() { return fullLink(); }
    // The level's time: "01:07.45".
    static std::string GetTimeFormatted();

    bool canUseFB() const { return false; }
    bool canUseTwitter() const { return false; }

    void Share(SharePlatform /*platform*/, bool /*rewarded*/, std::string_view /*imagePath*/) {}
    void ShareToFB(bool /*rewarded*/, std::string_view /*imagePath*/) {}
    void ShareToTwitter(bool /*rewarded*/, std::string_view /*imagePath*/) {}
    void ShareToOther(bool /*rewarded*/, std::string_view /*imagePath*/) {}

    // Where a network would report that the player is back from its screen.
    void FBComposerResult(bool success);
    void TwiterComposerResult(bool success);
    void FacebookShareDialogSuccess(std::string_view result);
};

}  // namespace services
