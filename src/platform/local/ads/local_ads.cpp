/*
 * Serves house cards and views through the game's ad interfaces. In LocalAdMediation, Load marks
 * one unit per format as loaded, Show uses that mark up and opens a card, and the card's watched
 * and closed events become the reward and hidden notices. App-open ads take another path: a load
 * answers with an ad object that opens its own card. Events are raised from jobs on a notifier,
 * not directly by the call that causes them.
 */
#include "platform/local/ads/local_ads.h"

#include "engine/core/application.h"
#include "engine/scene/template.h"
#include "platform/local/ads/house_ads.h"
#include "platform/settings.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kNetworkName[] = "House";
constexpr char kShowFailure[] = "The ad can't be shown now";
// The game reads the remote switch against app-open ads as a load ends, so a load must outlast that fetch.
constexpr float kAppOpenLoadSeconds = 0.5f;

// The id is checked first, so a unit without one gets its own error even while the settings make
// loads fail.
std::optional<AdError> LoadError(const std::string& unitId) {
    if (unitId.empty()) return AdError{unitId, "The ad unit has no id"};
    if (Settings::Current().ads.failLoads) return AdError{unitId, "No ad is available"};
    return std::nullopt;
}

// A house card as an app-open ad.
class LocalAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
public:
    LocalAppOpenAd(std::string unitId, Worker& notifier) : unitId(std::move(unitId)), notifier(notifier) {}

    void Show() override {
        // The posted jobs and the card's handler hold this pointer, so the ad lives until it is
        // dismissed even if the caller drops it right after Show. It requires an ad owned by a
        // shared_ptr, as Load makes it.
        const auto ad = shared_from_this();
        const Ref<HouseCard> card = HouseCard::Open(AdFormat::AppOpen);
        if (!card) return notifier.Post([ad] { ad->failedToPresent({ad->unitId, kShowFailure}); });
        // One job raises all three, which fixes their order.
        notifier.Post([ad] {
            ad->presented();
            ad->impressionRecorded();
            ad->paid("USD", 0);
        });
        card->closed.Add(card.Get(), [ad] { ad->notifier.Post([ad] { ad->dismissed(); }); });
    }

private:
    const std::string unitId;
    // Belongs to the LocalAppOpenAds that loaded the ad, which must outlive it.
    Worker& notifier;
};

}  // namespace

void LocalAdMediation::Initialize() {
    notifier.Post([this] { initialized(); });
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    if (const std::optional<AdError> error = LoadError(unitId))
        return Notify(Events(format).loadFailed, *error);
    // One unit per format: loading B after A leaves A no longer ready. A failed load returns above
    // and keeps the earlier unit.
    loadedUnits[format] = unitId;
    Notify(Events(format).loaded, AdInfo{unitId, kNetworkName});
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    const auto loaded = loadedUnits.find(format);
    return loaded != loadedUnits.end() && loaded->second == unitId;
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    const AdEvents& events = Events(format);
    const Ref<HouseCard> card = IsReady(format, unitId) ? HouseCard::Open(format) : nullptr;
    // Erased whether or not a card opened, so a failed show also uses up the load, even one made
    // under another id. The next Show needs a new Load.
    loadedUnits.erase(format);
    if (!card) return Notify(events.displayFailed, AdError{unitId, kShowFailure});

    const AdInfo info{unitId, kNetworkName, placement};
    Notify(events.displayed, info);
    Notify(events.revenuePaid, info);
    // Raised only by a card with a watch time that was watched to its end; one closed early gives
    // hidden without a reward.
    card->watched.Add(card.Get(), [this, &events, info] { Notify(events.rewardReceived, info); });
    card->closed.Add(card.Get(), [this, &events, info] { Notify(events.hidden, info); });
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& unitId, Color background) {
    Load(format, unitId);
    // A second call for a format has still loaded the unit and sent its notice, but keeps the view
    // that is there.
    if (!IsReady(format, unitId) || views[format]) return;
    const Ref<Object> view =
        Template{format == AdFormat::Banner ? "ads/banner" : "ads/rectangle"}.Instantiate();
    view->KeepAcrossScenes();
    view->FindChild("Background")->Get<Image>()->color = background;
    views[format] = view;
}

void LocalAdMediation::SetViewShown(AdFormat format, const std::string& unitId, bool shown) {
    const Ref<Object> view = views[format];
    // Asking for the state the view is already in does nothing, so revenue is reported once for
    // each change from hidden to shown.
    if (!view || !IsReady(format, unitId) || view->IsActiveSelf() == shown) return;
    view->SetActive(shown);
    if (shown) Notify(Events(format).revenuePaid, AdInfo{unitId, kNetworkName});
}

void LocalAppOpenAds::Initialize(Delegate<const std::string&> onDone) {
    Application::pauseChanged.Add(&Entity::Process(), [this](bool paused) {
        notifier.Post(
            [this, paused] { appStateChanged(paused ? AppState::Background : AppState::Foreground); });
    });
    notifier.Post([onDone] { onDone("House ads are ready"); });
}

void LocalAppOpenAds::Load(const std::string& unitId, Delegate<const LoadResult&> onDone) {
    const std::optional<AdError> error = LoadError(unitId);
    // Settled now and delivered after the delay: a change of the settings during the wait has no
    // effect, and a failure takes as long as a success.
    const LoadResult result =
        error ? LoadResult{.error = *error} : LoadResult{std::make_shared<LocalAppOpenAd>(unitId, notifier)};
    Timers::AfterRealTime(kAppOpenLoadSeconds, &Entity::Process(),
                          [this, onDone, result] { notifier.Post([onDone, result] { onDone(result); }); });
}

}  // namespace platform
