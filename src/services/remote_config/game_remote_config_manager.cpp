/*
 * Fills a record from the provider's JSON by matching document keys to field names. A field that
 * the document doesn't name is left untouched, which is how it keeps its default.
 */
#include "services/remote_config/game_remote_config_manager.h"

#include "framework/h_log.h"
#include "platform/services.h"

namespace services {

bool GameRemoteConfigManager::ReadInto(const FieldList& record) {
    const Ref<GameRemoteConfigManager> manager = Instance();
    if (!manager) return false;
    const std::string text = manager->defaultRemoteConfigProvider->GetConfigJson().value_or("");
    if (text.empty()) return false;
    try {
        // Unlike an asset, the document may hold keys that only another version of the game knows.
        for (const auto& [key, value] : Json::Parse(text, std::string{DEFAULT_KEY}).Members()) {
            const auto field = std::ranges::find(record.fields, key, &FieldList::Field::name);
            if (field != record.fields.end()) field->type->read(field->address, value, {});
        }
        return true;
    } catch (const AssetError& error) {
        // The error may come after some fields were already written. Returning false makes
        // GetConfig discard that half-filled record and build a fresh one.
        HLog::LogError(error);
        platform::Services::CrashReports().ReportNonFatal(error);
        return false;
    }
}

}  // namespace services
