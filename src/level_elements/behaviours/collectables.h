#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/template.h"
#include "framework/behaviours/auto_rotation.h"

namespace level_elements {

// Something that the ball picks up by touching it. Its view leaps above the ball and shrinks into it.
class Collectable : public Component, public ContactListener {
public:
    static void Describe(Fields<Collectable>& fields);

    virtual void DoEffect(Object& ball);

protected:
    Ref<AutoRotation> view;

private:
    void OnTriggerEnter(Collider& other) final;
    virtual void Collect(Object& ball) = 0;

    float effectOffset = 1.5f;
};

// A pickup that adds to the run's coins.
class CollectableMoney : public Collectable {
public:
    static void Describe(Fields<CollectableMoney>& fields);

protected:
    void Pay(Object& ball);
    // Sparkles and a buzz, when there is a template for them.
    void Sparkle() const;
    static void Chime();

private:
    Template effectTemplate;
};

// A coin.
class CollectableCoin : public CollectableMoney {
public:
    void SpawnEffect() const { Sparkle(); }

private:
    void Collect(Object& ball) override;
};

// The seasonal level's coin, which is collected without sparkles.
class CollectableCandyStick : public CollectableMoney {
public:
    void SpawnEffect() const;

private:
    void Collect(Object& ball) override;
};

// One of the keys that open the chest.
class CollectableKey : public Collectable {
public:
    void DoEffect(Object& ball) override;

private:
    void Collect(Object& ball) override;
};

}  // namespace level_elements
