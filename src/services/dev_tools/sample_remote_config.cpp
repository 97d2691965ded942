/*
 * Reads the remote configuration as a SampleConfig and logs it as one line of JSON. Describe links
 * the two, since the log shows the fields that it declares.
 */
#include "services/dev_tools/sample_remote_config.h"

#include "services/dev_tools/record_json.h"
#include "services/remote_config/game_remote_config_manager.h"

namespace services {

// The order of these calls sets the order of the logged keys.
void SampleConfig::Describe(Fields<SampleConfig>& fields) {
    fields.Add("name", &SampleConfig::name);
    fields.Add("textTitle", &SampleConfig::textTitle);
    fields.Add("urlBackground", &SampleConfig::urlBackground);
    fields.Add("timeScheduler", &SampleConfig::timeScheduler);
    fields.Add("action", &SampleConfig::action);
    fields.Add("textButton", &SampleConfig::textButton);
    fields.Add("isEnableClose", &SampleConfig::isEnableClose);
}

void SampleRemoteConfig::ParseConfig() {
    const SampleConfig config = GameRemoteConfigManager::GetConfig<SampleConfig>();
    Log::Info("Parse Config Sample: {}", JsonOfFields(FieldsOf(config)));
}

}  // namespace services
