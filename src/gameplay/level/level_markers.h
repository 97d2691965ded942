#pragma once

#include "framework/prelude.h"

namespace gameplay {

// The names of the two children of a level's root between which it is played.
inline constexpr std::string_view kLevelStartName = "Level Start";
inline constexpr std::string_view kOldLevelStartName = "Level Start Old";
inline constexpr std::string_view kLevelFinishName = "Level Finish";

// Empty when the level, or its marker, is missing.
Ref<Object> FindStartMarker(Ref<Object> level);
Ref<Object> FindFinishMarker(Ref<Object> level);

// Marks where a level starts.
class LevelStart : public Component {
public:
    static void Describe(Fields<LevelStart>& fields) { fields.Add("particles", &LevelStart::particles); }

    Ref<Object> particles;
};

// A name for levels to carry; it does nothing.
class LevelGateTrigger : public Component {};

}  // namespace gameplay
