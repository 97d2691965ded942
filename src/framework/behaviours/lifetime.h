#pragma once

#include "framework/prelude.h"

// Components that decide whether their object stays. None of them gets a callback in authoring mode, so there
// everything stays.
namespace framework {

// Keeps the first object of its name across scene loads; later ones destroy themselves.
class Indestructible : public Component {
public:
    static void Describe(Fields<Indestructible>& fields) { fields.Add("suffix", &Indestructible::suffix); }

    // Marks the name of the copy that is kept.
    std::string suffix = "_INDESTRUCTIBLE_";

    std::string GetObjectBaseName() const { return ReplaceAll(object.Name(), suffix, ""); }

private:
    void Start() override;
};

// Destroys its object when another has the same name.
class OnlyOne : public Component {
    void Awake() override;
};

// Hides its object in play.
class HideInGame : public Component {
    void Awake() override { object.SetActive(false); }
};

// Destroys its object in play.
class DestroyIfPlay : public Component {
    void Awake() override { object.Destroy(); }
};

// Destroys its object outside the authoring tools. They never play, so that too means in play.
class DestroyIfDevice : public Component {
    void Awake() override { object.Destroy(); }
};

// Destroys a group once it is empty.
class DestroyIfNoChildren : public Component {
public:
    static constexpr bool kRunsInAuthoring = true;

private:
    void Update() override;
};

// Destroys an authoring aid in play, but only after the scene has started.
class EditorTemporary : public Component {
public:
    static void Describe(Fields<EditorTemporary>& fields) {
        fields.Add("lateDestroy", &EditorTemporary::lateDestroy);
    }

    // Waits for the first update.
    bool lateDestroy = false;

private:
    void Start() override;
    void Update() override;

    bool firstUpdate = true;
};

}  // namespace framework
