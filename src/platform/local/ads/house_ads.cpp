/*
 * Draws the full-screen house ads and the rotating tips on them. Open builds a card from the
 * template of its format and hands it to the caller, who subscribes to its events. UpdateCover
 * then advances the card's clock, and fade, rays and countdown all follow from that one number.
 * Crossing the watch time raises watched; Close raises closed and destroys the card.
 */
#include "platform/local/ads/house_ads.h"

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "platform/settings.h"

namespace platform {

using namespace engine;

namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kRaysDegreesPerSecond = -15;

// The file ads/tips.json.
struct TipList {
    struct Tip {
        static void Describe(Fields<Tip>& fields) {
            fields.Add("picture", &Tip::picture);
            fields.Add("heading", &Tip::heading);
            fields.Add("body", &Tip::body);
        }

        Asset<Sprite> picture;
        std::string heading;
        std::string body;
    };

    static void Describe(Fields<TipList>& fields) { fields.Add("tips", &TipList::tips); }

    std::vector<Tip> tips;
};

// Shared by every HouseTip, so the rotation carries on from one card to the next. With three tips,
// the first four that are enabled show tips 0, 1, 2 and 0.
size_t tipsShown = 0;

Template CardTemplate(AdFormat format) {
    if (format == AdFormat::Interstitial) return Template{"ads/interstitial"};
    return Template{format == AdFormat::AppOpen ? "ads/app_open" : "ads/rewarded"};
}

}  // namespace

void HouseTip::Describe(Fields<HouseTip>& fields) {
    fields.Add("picture", &HouseTip::picture);
    fields.Add("heading", &HouseTip::heading);
    fields.Add("body", &HouseTip::body);
}

void HouseTip::OnEnable() {
    const Asset<TipList> list = Assets::Load<TipList>("ads/tips");
    // Keeps the remainder below from dividing by zero; the labels stay as the template has them.
    if (list->tips.empty()) return;
    const TipList::Tip& tip = list->tips[tipsShown++ % list->tips.size()];
    picture->sprite = tip.picture;
    if (heading) heading->text = tip.heading;
    // The line breaks of a tip suit a card; a label that doesn't wrap has room for one line only.
    body->text = body->wrap ? tip.body : ReplaceAll(tip.body, "\n", "");
}

void HouseCard::Describe(Fields<HouseCard>& fields) {
    fields.Add("buttonClose", &HouseCard::buttonClose);
    fields.Add("fade", &HouseCard::fade);
    fields.Add("rays", &HouseCard::rays);
    fields.Add("watchSeconds", &HouseCard::watchSeconds);
    fields.Add("countdown", &HouseCard::countdown);
    fields.Add("countdownLabel", &HouseCard::countdownLabel);
    fields.Add("countdownFill", &HouseCard::countdownFill);
    fields.Add("buttonClaim", &HouseCard::buttonClaim);
    fields.Handler("Close", &HouseCard::Close);
}

Ref<HouseCard> HouseCard::Open(AdFormat format) {
    if (Current() || Settings::Current().ads.failShows) return {};
    const Ref<HouseCard> card = CardTemplate(format).Instantiate()->Get<HouseCard>();
    card->object.KeepAcrossScenes();
    card->format = format;
    // Sets the countdown and claim button before the first UpdateCover, so the template's own
    // state isn't shown.
    card->ShowCountdown();
    return card;
}

void HouseCard::UpdateCover() {
    // Taken before the clock moves, so watched is raised only in the frame that crosses the limit.
    // A card whose watchSeconds is 0 counts as watched from the start and never raises it.
    const bool wasWatched = IsWatched();
    // A frame's length is capped, so time in the background doesn't count as watching.
    secondsShown += Time::RealDelta();
    fade->alpha = Clamp01(static_cast<float>(secondsShown / kFadeSeconds));
    rays->SetLocalEulerAngles({0, 0, secondsShown * kRaysDegreesPerSecond});
    ShowCountdown();
    if (IsWatched() && !wasWatched) watched();
    // Stays last: Close destroys the card's object. A reward earned in this same frame has been
    // raised by now.
    if (Input::Keyboard(Key::Back).began) Close();
}

void HouseCard::ShowCountdown() {
    if (!countdown) return;
    countdown->SetActive(!IsWatched());
    buttonClaim->SetActive(IsWatched());
    // Rounded up, and held at 1: with 5 seconds to watch and 3.2 shown, the 1.8 left read as 2.
    countdownLabel->text =
        fmt::format("{} 秒后获得奖励", std::max(std::ceil(watchSeconds - secondsShown), 1.0));
    countdownFill->fillAmount = static_cast<float>(secondsShown / watchSeconds);
}

void HouseCard::Close() {
    // Raised first, while listeners can still use the card.
    closed();
    object.DestroyNow();
}

}  // namespace platform
