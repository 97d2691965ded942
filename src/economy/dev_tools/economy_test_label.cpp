#include "economy/dev_tools/economy_test_label.h"

#include "economy/economy.h"
#include "engine/ui/text.h"

namespace economy {

void EconomyTestLabel::Describe(Fields<EconomyTestLabel>& fields) {
    fields.Add("text", &EconomyTestLabel::text);
    fields.Add("header", &EconomyTestLabel::header);
    fields.Handler("PostToFB", &EconomyTestLabel::PostToFB);
    fields.Handler("PostToTwitter", &EconomyTestLabel::PostToTwitter);
    fields.Handler("PostToOther", &EconomyTestLabel::PostToOther);
    fields.Handler("ShowInterstitialAd", &EconomyTestLabel::ShowInterstitialAd);
    fields.Handler("ShowRewardedAd", &EconomyTestLabel::ShowRewardedAd);
}

void EconomyTestLabel::Awake() {
    text = object.Get<Text>();
}

void EconomyTestLabel::Update() {
    UpdateHeader(0);
    UpdateLabel();
}

void EconomyTestLabel::PostToFB() {
    Log::Info("FB available = {}", FlagText(Economy::isFacebookAvailable()));
    Economy::Share(Economy::SharePlatform::Facebook, true, "");
}

void EconomyTestLabel::PostToTwitter() {
    Economy::Share(Economy::SharePlatform::Twitter, true, "");
}

void EconomyTestLabel::PostToOther() {
    Economy::Share(Economy::SharePlatform::Other, true, "");
}

void EconomyTestLabel::ShowInterstitialAd() {
    Economy::ShowAd(Economy::AdLocationName::BackToMenu);
}

void EconomyTestLabel::ShowRewardedAd() {
    if (Economy::isRewardedAdAvailable()) Economy::ShowRewardedAd();
}

void EconomyTestLabel::UpdateHeader(int /*livesDelta*/) {
    header = fmt::format("Lives  = {}", Economy::lives());
}

void EconomyTestLabel::UpdateLabel() {
    if (text) text->text = header + "\n";
}

void EconomyTester::Start() {
    Economy::LivesChangedEvent.Add(this, &EconomyTester::LivesChanged);
}

}  // namespace economy
