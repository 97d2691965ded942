#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

// One property of one object over time.
struct AnimationTrack {
    // Alpha is the object's fade group's, else its graphic's. Rotation is Euler angles, or one number for z.
    enum class Property { Position, AnchoredPosition, Scale, Rotation, Alpha, Color };
    struct Key {
        float time = 0;
        Vec4 value;
        Ease ease = Ease::Linear;  // on the way to this key
    };

    // {"target": "Panel", "property": "Scale", "keys": [[0, 0.8], [0.25, 1, "OutBack"]]}
    static AnimationTrack Read(const Json& json);

    Vec4 ValueAt(float time) const;
    void Apply(Object& object, float time) const;

    std::string target;  // the name or path of a descendant; empty for the animator's own object
    Property property{};
    std::vector<Key> keys;
};

// A moment of an animation that the game is told of: [time, "name", value], the value being optional.
struct AnimationCue {
    static AnimationCue Read(const Json& json);

    float time = 0;
    std::string name;
    int value = 0;
};

// One animation of an animator.
struct AnimationState {
    static void Describe(Fields<AnimationState>& fields);

    // Up to the last key or cue, in seconds.
    float Length() const;

    std::vector<AnimationTrack> tracks;
    std::vector<AnimationCue> cues;  // in order of time
    bool loop = false;
    // The state that follows; without one the last pose stays.
    std::string next;
};

// Plays named animations on its object and that object's descendants, one at a time.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    std::map<std::string, AnimationState, std::less<>> states;
    // Played whenever the component is enabled.
    std::string initial;
    float speed = 1;
    bool unscaledTime = false;

    Event<const AnimationCue&> cueReached;
    // With the name of a state that has ended or was left.
    Event<const std::string&> stateExited;

    // Takes the state's pose at once. Throws for an unknown state or target.
    void Play(std::string_view name, float normalizedTime = 0);
    bool IsPlaying() const { return isPlaying; }
    // Empty, and 0, before the first Play.
    const std::string& CurrentState() const { return current; }
    float CurrentLength() const { return length; }

private:
    void OnEnable() override;
    void OnDisable() override { isPlaying = false; }
    void Update() override;

    void Pose() const;
    // Raises the cues that are due; false when a handler played another state.
    bool RaiseCues();

    std::string current;
    std::vector<Ref<Object>> targets;  // by track
    float length = 0;
    float time = 0;
    size_t nextCue = 0;
    int playCount = 0;
    bool isPlaying = false;
};

}  // namespace engine
