#pragma once

#include "framework/prelude.h"

namespace services {

// The remote-configuration sample's model: a message card, as a remote document could describe it.
struct SampleConfig {
    static void Describe(Fields<SampleConfig>& fields);

    std::string name = "default";
    std::string textTitle = "default title";
    std::string urlBackground = "default urlBackground";
    std::string timeScheduler = "default timeScheduler";
    std::string action = "default action";
    std::string textButton = "default textButton";
    bool isEnableClose = false;
};

// The remote-configuration module's sample: its button reads the document as a SampleConfig into the log.
class SampleRemoteConfig : public Component {
public:
    static void Describe(Fields<SampleRemoteConfig>& fields) {
        fields.Handler("ParseConfig", &SampleRemoteConfig::ParseConfig);
    }

    void ParseConfig();
};

}  // namespace services
