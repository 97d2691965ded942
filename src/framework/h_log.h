#pragma once

#include "framework/prelude.h"

namespace framework {

// Where the main game's diagnostic texts go. A released game writes none of them.
class HLog {
public:
    static void Log(const auto& /*mesage*/) {}
    static void LogError(const auto& /*mesage*/) {}
};

// The logging module's sample.
class SampleLog : public Component {
    void Start() override {
        HLog::Log("Start");
        HLog::Log("Test Log...");
    }
};

}  // namespace framework
