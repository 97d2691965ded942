#pragma once

#include "framework/prelude.h"

// Names for scenes to carry; they do nothing.
namespace framework {

class Test : public Component {};
class AudioManager : public Component {};
class AudioPlayer : public Component {};

class RemoveAllChilds : public Component {
public:
    void DoIt() {}
};

}  // namespace framework
