/*
 * Keeps the enabled listeners in the order of their enabling. When the last one is disabled, the
 * one enabled before it becomes current again.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/immortal.h"

namespace engine {
namespace {

std::vector<Ref<AudioListener>>& Enabled() {
    static Immortal<std::vector<Ref<AudioListener>>> listeners;
    return *listeners;
}

}  // namespace

Ref<AudioListener> AudioListener::Current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

void AudioListener::OnEnable() {
    Enabled().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), Ref{this});
}

}  // namespace engine
