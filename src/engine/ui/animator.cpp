/*
 * Reads keyed animations from JSON and plays them on an object and its descendants, one state at a
 * time. Play finds the targets, sets the starting time and poses at once; Update then moves the
 * time on, raises the cues it reaches, poses again, and at the end goes to the next state or
 * stops. Event handlers may call Play in the middle of this, so playCount shows whether the state
 * was replaced.
 */
#include "engine/ui/animator.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

Vec4 ReadKeyValue(Property property, const Json& json) {
    if (property == Property::Color) {
        const Color color = ReadAs<Color>(json);
        return {color.r, color.g, color.b, color.a};
    }
    // One number turns about z for a rotation and otherwise fills every component, so a scale of
    // 0.8 is uniform and an alpha is found in x.
    if (json.IsNumber())
        return property == Property::Rotation ? Vec4{0, 0, json.Float(), 0} : Vec4{json.Float()};
    // A scale of two numbers keeps a depth of 1, where other properties get a z of 0.
    if (json.Items().size() == 2) return {ReadAs<Vec2>(json), property == Property::Scale ? 1 : 0, 0};
    return {ReadAs<Vec3>(json), 0};
}

std::vector<Json> TwoOrThreeItems(const Json& json, std::string_view expected) {
    std::vector<Json> items = json.Items();
    if (items.size() != 2 && items.size() != 3) json.Fail(expected);
    return items;
}

Ref<Object> FindTarget(Object& root, const std::string& path) {
    if (path.empty()) return root;
    // The path is tried from one object of the subtree after another, so it may begin at a deeper
    // level. The first match wins.
    for (const Object* object : root.Subtree()) {
        if (const Ref<Object> found = object->FindChild(path)) return found;
    }
    throw MissingReference{root.Path() + " has no \"" + path + "\" to animate"};
}

}  // namespace

AnimationTrack AnimationTrack::Read(const Json& json) {
    json.AllowOnly({"target", "property", "keys"});
    AnimationTrack track;
    if (const std::optional<Json> target = json.Find("target")) track.target = target->Text();
    track.property = ReadAs<Property>(json["property"]);
    for (const Json& key : json["keys"].Items()) {
        const std::vector<Json> parts = TwoOrThreeItems(key, "expected [time, value] or [time, value, ease]");
        // Equal times are allowed and make a jump: with keys of 0 and 5 both at time 1, the value
        // heads for 0 before then and is 5 from 1 on.
        if (!track.keys.empty() && parts[0].Float() < track.keys.back().time)
            key.Fail("keys go in order of time");
        track.keys.push_back({parts[0].Float(), ReadKeyValue(track.property, parts[1]),
                              parts.size() == 3 ? ReadAs<Ease>(parts[2]) : Ease::Linear});
    }
    // ValueAt and Length both read a key without checking that there is one.
    if (track.keys.empty()) json.Fail("a track needs a key");
    return track;
}

Vec4 AnimationTrack::ValueAt(float time) const {
    // Finds the first key later than the time. Between 0.8 at 0 and 1 at 0.25, a time of 0.125 is
    // half way, which gives 0.9 with a linear ease. Outside the keys, the first or last value
    // holds.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == keys.end()) return from.value;
    // Unclamped, so that eases such as OutBack can overshoot the key. The upper bound makes the
    // two times differ, so the interval is never empty.
    return LerpUnclamped(from.value, to->value, Evaluate(to->ease, InverseLerp(from.time, to->time, time)));
}

void AnimationTrack::Apply(Object& object, float time) const {
    const Vec4 value = ValueAt(time);
    switch (property) {
        case Property::Position: return object.SetLocalPosition(value);
        case Property::AnchoredPosition: return LayoutRect::Of(object).SetAnchoredPosition(value);
        case Property::Scale: return object.SetLocalScale(value);
        case Property::Rotation: return object.SetLocalEulerAngles(value);
        case Property::Color: object.Get<Graphic>()->color = {value.r, value.g, value.b, value.a}; return;
        case Property::Alpha:
            // A fade group takes precedence over a graphic's own alpha; an object with neither is
            // given a fade group.
            const Ref<Graphic> graphic = object.Get<FadeGroup>() ? nullptr : object.Get<Graphic>();
            (graphic ? graphic->color.a : object.GetOrAdd<FadeGroup>()->alpha) = value.x;
    }
}

AnimationCue AnimationCue::Read(const Json& json) {
    const std::vector<Json> parts = TwoOrThreeItems(json, "expected [time, name] or [time, name, value]");
    return {parts[0].Float(), parts[1].Text(), parts.size() == 3 ? parts[2].Int() : 0};
}

void AnimationState::Describe(Fields<AnimationState>& fields) {
    fields.Add("tracks", &AnimationState::tracks);
    fields.Add("cues", &AnimationState::cues);
    fields.Add("loop", &AnimationState::loop);
    fields.Add("next", &AnimationState::next);
}

float AnimationState::Length() const {
    // A cue after the last key lengthens the state, so that it is reached before the state ends.
    float length = cues.empty() ? 0 : cues.back().time;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.back().time);
    return length;
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("states", &Animator::states);
    fields.Add("initial", &Animator::initial);
    fields.Add("speed", &Animator::speed);
    fields.Add("unscaledTime", &Animator::unscaledTime);
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto found = states.find(name);
    if (found == states.end()) throw MissingReference{Label() + " has no state " + std::string{name}};
    const AnimationState& state = found->second;
    std::vector<Ref<Object>> resolved;
    // Found before anything is changed, so a missing target throws with the old state still
    // playing.
    for (const AnimationTrack& track : state.tracks) resolved.push_back(FindTarget(object, track.target));

    // Takes the map's own key, since name may be a view of current, which is overwritten here.
    const std::string left = std::exchange(current, found->first);
    const bool wasPlaying = std::exchange(isPlaying, true);
    targets = std::move(resolved);
    length = state.Length();
    time = length * Clamp01(normalizedTime);
    // Cues before the starting time are skipped, while one exactly at it is still raised by the
    // next Update. Starting at 1 with cues at 0.5, 1 and 1.5 gives index 1.
    nextCue = std::ranges::lower_bound(state.cues, time, {}, &AnimationCue::time) - state.cues.begin();
    // Counts replays of the same state too, which a comparison of names would miss.
    ++playCount;
    Pose();
    // Comes last, when the new state is fully set up, because a handler may call Play again.
    if (wasPlaying) stateExited(left);
}

void Animator::OnEnable() {
    // A state played before enabling is kept. Disabling clears isPlaying, so enabling again starts
    // the initial state afresh.
    if (!initial.empty() && !isPlaying) Play(initial);
}

void Animator::Update() {
    if (!isPlaying || speed <= 0) return;
    const AnimationState& state = states.at(current);
    time += speed * (unscaledTime ? Time::RealDelta() : Time::Delta());
    // If a handler played another state, time and targets now belong to that one, and Play has
    // already posed it.
    if (!RaiseCues()) return;
    // A long frame may wrap more than once, raising the cues each time round: with a length of 1,
    // a time of 2.3 wraps to 1.3 and then 0.3. A length of 0 would never leave the loop.
    while (state.loop && length > 0 && time >= length) {
        time -= length;
        nextCue = 0;
        if (!RaiseCues()) return;
    }
    Pose();
    if (state.loop || time < length) return;

    // isPlaying is still true here, so Play itself reports the exit. The next state starts from 0,
    // without the time left over.
    if (!state.next.empty()) return Play(state.next);
    isPlaying = false;
    // Playing is already off, so a handler that calls Play doesn't cause a second exit event. The
    // name is copied because such a call changes current.
    stateExited(std::string{current});
}

void Animator::Pose() const {
    const std::vector<AnimationTrack>& tracks = states.at(current).tracks;
    for (size_t index = 0; index < tracks.size(); ++index) {
        // Targets match tracks by index, and one that has since been destroyed is passed over.
        // Where two tracks set the same property, the later one wins.
        if (targets[index]) tracks[index].Apply(*targets[index], time);
    }
}

bool Animator::RaiseCues() {
    const std::vector<AnimationCue>& cues = states.at(current).cues;
    const int playing = playCount;
    // nextCue moves on before the handler runs, so a Play inside it can set its own nextCue
    // without having it changed afterwards.
    while (playCount == playing && nextCue < cues.size() && cues[nextCue].time <= time)
        cueReached(cues[nextCue++]);
    return playCount == playing;
}

}  // namespace engine
