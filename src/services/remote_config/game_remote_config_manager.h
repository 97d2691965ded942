#pragma once

#include "framework/singletons.h"

namespace services {

// A source of the remote configuration's document.
class BaseRemoteConfigProvider : public Component {
public:
    virtual void Init() = 0;
    // None or empty while there is no document.
    virtual std::optional<std::string> GetConfigJson() const = 0;
};

// Reads the remote configuration into records.
class GameRemoteConfigManager : public SingletonDontDestroyMono<GameRemoteConfigManager> {
public:
    static constexpr std::string_view DEFAULT_KEY = "defaultConfig";

    static void Describe(Fields<GameRemoteConfigManager>& fields) {
        fields.Add("defaultRemoteConfigProvider", &GameRemoteConfigManager::defaultRemoteConfigProvider);
    }

    // A new record with the declared fields that the document names. Without a manager or a document, or
    // with one that is faulty anywhere, it has all its defaults.
    template <class T>
    static T GetConfig() {
        T config;
        return ReadInto(FieldsOf(config)) ? config : T{};
    }

private:
    static bool ReadInto(const FieldList& record);

    void PostAwake() override { defaultRemoteConfigProvider->Init(); }

    Ref<BaseRemoteConfigProvider> defaultRemoteConfigProvider;
};

}  // namespace services
