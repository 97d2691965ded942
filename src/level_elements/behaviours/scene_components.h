#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace level_elements {

// Bobs down and up fifty times.
class AnimFloatingObject : public Component {
public:
    static void Describe(Fields<AnimFloatingObject>& fields);

private:
    void Start() override;

    float offset = 0;  // the depth of the bob
    float duration = 1;
    float delay = 0.4f;
};

// An effect that removes itself once its particles are gone.
class AutoDestructParticle : public Component {
protected:
    void OnEnable() override;
    virtual void Hide() { object.Destroy(); }

private:
    void Awake() override;

    Routine CheckIfAlive();

    Ref<ParticleSystem> particle;
};

// Tells of its object's destruction.
class ParentLifeCycleConnection : public Component {
public:
    Event<> OnParentDestroy;

private:
    void OnDestroy() override { OnParentDestroy(); }
};

// A part of a skin that follows the ball without rolling, and still goes when its skin does.
class BallBlockRotation : public Component {
    void Start() override;
};

// For designers: makes its object the pivot at the middle of another.
class CenterPointParent : public Component {
public:
    static void Describe(Fields<CenterPointParent>& fields);

    void DoCenter();

private:
    Ref<Object> target;
};

// Places a template as its child.
class ElementSpawner : public Component {
public:
    static void Describe(Fields<ElementSpawner>& fields);

    void Spawn();

private:
    void Start() override { Spawn(); }

    Template elementTemplate;
};

}  // namespace level_elements
