/*
 * Declares the clip names and a component that tries out the sound manager. The component's Update
 * looks for presses and passes two of the names to the manager, while music goes by an asset
 * reference instead of a name. The interval and the music are described fields, so they can be set
 * from data.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/prelude.h"

namespace framework {

// The keys of the clips in the samples' GameSoundData.
struct SampleSoundNames {
    // Each text repeats its constant's name exactly, with capitals and underscores as they are.
    // Renaming a constant is harmless to the lookup, but changing its text means changing the key
    // in the sound data as well.
    static constexpr std::string_view BoxingEnter = "BoxingEnter";
    static constexpr std::string_view FoodEat = "FoodEat";
    static constexpr std::string_view GlassBreak = "GlassBreak";
    static constexpr std::string_view GlassCrack = "GlassCrack";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view JumpToWater = "JumpToWater";
    static constexpr std::string_view Lose = "Lose";
    static constexpr std::string_view money = "money";
    static constexpr std::string_view Music01 = "Music01";
    static constexpr std::string_view Punch1 = "Punch1";
    static constexpr std::string_view Punch2 = "Punch2";
    static constexpr std::string_view purchased = "purchased";
    static constexpr std::string_view Scream = "Scream";
    static constexpr std::string_view unlock_item = "unlock_item";
    static constexpr std::string_view Victory = "Victory";
    static constexpr std::string_view Button = "Button";
    static constexpr std::string_view Checkpoint = "Checkpoint";
    static constexpr std::string_view Collision_Floor = "Collision_Floor";
    static constexpr std::string_view Collision_Objects = "Collision_Objects";
    static constexpr std::string_view Collision_Pipe = "Collision_Pipe";
    static constexpr std::string_view LevelEndEnter = "LevelEndEnter";
    static constexpr std::string_view Respawn = "Respawn";
    static constexpr std::string_view Rolling_Floor = "Rolling_Floor";
    static constexpr std::string_view Rolling_Floor3D = "Rolling_Floor3D";
    static constexpr std::string_view Rolling_Pipe = "Rolling_Pipe";
    static constexpr std::string_view stone_hit = "stone_hit";
    static constexpr std::string_view stone_rolling = "stone_rolling";
    static constexpr std::string_view Trampoline = "Trampoline";
};

// The sound manager's sample: a press plays two clips by name, and two handlers start and stop music.
class SampleSoundPlayer : public Component {
public:
    static void Describe(Fields<SampleSoundPlayer>& fields);

    // The least real time between two presses that are heard.
    float intervalPlay = 0.5f;
    // Handed to the manager as it is by PlayTestMusic; no check for an unset clip is made here.
    Asset<AudioClip> testMusic;

    // Registered as handlers under these names, so data that refers to them depends on the
    // spelling.
    void PlayTestMusic();
    void StopTestMusic();

private:
    void Update() override;

    // Real time before which presses are ignored. Zero lets the first press through. A double
    // keeps short intervals exact in long sessions, where a float near 100000 seconds moves in
    // steps of about 0.008.
    double nextPlayTime = 0;
};

}  // namespace framework
