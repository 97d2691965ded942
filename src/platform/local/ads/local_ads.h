#pragma once

#include "engine/core/worker.h"
#include "platform/ads.h"

namespace engine {
class Object;
}

namespace platform {

// Serves house ads, which the game draws itself and which earn nothing. Any unit that has an id will load.
class LocalAdMediation : public AdMediationService {
public:
    void SetUserId(const std::string&) override {}
    void SetSdkKey(const std::string&) override {}
    void Initialize() override;
    std::string CountryCode() const override { return "ZZ"; }  // the standard code for "unknown"

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

    void CreateView(AdFormat format, const std::string& unitId, engine::Color background) override;
    void SetViewShown(AdFormat format, const std::string& unitId, bool shown) override;

private:
    template <class Notice>
    void Notify(const engine::Event<const Notice&>& event, Notice notice) {
        notifier.Post([&event, notice] { event(notice); });
    }

    std::map<AdFormat, std::string> loadedUnits;
    std::map<AdFormat, engine::Ref<engine::Object>> views;
    engine::Worker notifier;  // touches nothing but the events
};

// Serves house ads when the game is opened.
class LocalAppOpenAds : public AppOpenAdService {
public:
    void Initialize(engine::Delegate<const std::string&> onDone) override;
    void Load(const std::string& unitId, engine::Delegate<const LoadResult&> onDone) override;

private:
    engine::Worker notifier;
};

}  // namespace platform
