/*
 * Keeps an entry for each touching pair and turns the differences between steps into enter, stay
 * and exit calls. A report marks its entry as current. Announcing ends the entries without a mark
 * and clears the mark of the others, so a touch lasts only while it is reported again before each
 * announcement. The calls pass through a queue, because listeners may end touches while they are
 * being told of one.
 */
#include "engine/physics/simulation/touches.h"

#include "engine/core/faults.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/object.h"

namespace engine::physics {
namespace {

// By phase.
constexpr std::array kCollisionCalls{&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
                                     &ContactListener::OnCollisionExit};
// Both arrays are indexed by the value of Phase, so their order must follow its enumerators.
constexpr std::array kTriggerCalls{&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                   &ContactListener::OnTriggerExit};

// The object that a touch is credited to: the one with the attached body, or the collider's own
// when there is none.
Object& BodyObjectOf(const Collider& collider) {
    const Ref<RigidBody> body = collider.object.IsAlive() ? collider.AttachedBody() : nullptr;
    return body ? body->object : collider.object;
}

std::vector<Component*> ListenersOf(const Collider& collider) {
    std::vector<Component*> listeners;
    const auto collect = [&](const Object& object) {
        for (const auto& component : object.Components()) {
            if (dynamic_cast<ContactListener*>(component.get())) listeners.push_back(component.get());
        }
    };
    collect(collider.object);
    // Without the comparison, a collider on the same object as its body would have its listeners
    // called twice.
    if (const Object& carrier = BodyObjectOf(collider); &carrier != &collider.object) collect(carrier);
    std::ranges::sort(listeners, {}, &Component::Id);
    return listeners;
}

}  // namespace

// The lower id goes first, so contacts (7, 3) and (3, 7) share one entry. The trigger flag is part
// of the key: a collider that becomes a trigger during a touch ends the collision and enters as a
// trigger.
void Touches::Report(const Contact& contact) {
    const bool isSwapped = contact.b->Id() < contact.a->Id();
    const Proxy& older = isSwapped ? *contact.b : *contact.a;
    const Proxy& newer = isSwapped ? *contact.a : *contact.b;
    const bool isTrigger = older.collider.isTrigger || newer.collider.isTrigger;
    Touch& touch = touches[{older.Id(), newer.Id(), isTrigger}];
    if (touch.isCurrent) return;
    // Only `isAnnounced` survives from the step before, which is how a lasting touch gets a stay
    // instead of a second enter. It is false in a fresh entry. The normal points from the newer
    // collider to the older, hence the sign.
    touch = {
        .older = &older.collider,
        .newer = &newer.collider,
        .isTrigger = isTrigger,
        .point = FromBullet(contact.point),
        .normal = FromBullet(isSwapped ? -contact.normal : contact.normal),
        .relativeVelocity = FromBullet(newer.Rigid().getLinearVelocity() - older.Rigid().getLinearVelocity()),
        .isAnnounced = touch.isAnnounced,
        .isCurrent = true};
}

void Touches::Announce() {
    // The step's ends come before its beginnings, so that a collider that passes from one volume straight
    // into the next is told last that it is in the next. Callbacks may erase any entry, so each next one is
    // looked up afresh.
    for (const bool isEnding : {true, false}) {
        Key key;
        for (auto at = touches.begin(); at != touches.end(); at = touches.upper_bound(key)) {
            key = at->first;
            Touch& touch = at->second;
            if (touch.isCurrent == isEnding) continue;
            if (isEnding) {
                // No check of `isAnnounced` is needed: a mark is cleared only where the touch is
                // announced as well. The notice holds a copy, so the entry can go before it is
                // sent.
                notices.push_back({touch, Phase::Exit});
                touches.erase(at);
            } else {
                touch.isCurrent = false;
                notices.push_back(
                    {touch, std::exchange(touch.isAnnounced, true) ? Phase::Stay : Phase::Enter});
            }
            SendNotices();
        }
    }
}

void Touches::EndAllOf(const Collider& collider) {
    // All exits are queued before any is sent, since a callback could change the map during this
    // walk. A touch that was reported but not yet announced ends silently, as nobody has heard of
    // its start.
    std::erase_if(touches, [&](const auto& entry) {
        const Touch& touch = entry.second;
        if (touch.older != &collider && touch.newer != &collider) return false;
        if (touch.isAnnounced) notices.push_back({touch, Phase::Exit});
        return true;
    });
    SendNotices();
}

void Touches::SendNotices() {
    // A call from within a callback only leaves its notices in the queue, and the loop already
    // running sends them. The front notice stays in place until both sides have been told.
    if (std::exchange(isSending, true)) return;
    for (; !notices.empty(); notices.pop_front()) {
        const Notice& notice = notices.front();
        Tell(notice, *notice.touch.older, *notice.touch.newer);
        Tell(notice, *notice.touch.newer, *notice.touch.older);
    }
    isSending = false;
}

void Touches::Tell(const Notice& notice, Collider& own, Collider& other) {
    const Touch& touch = notice.touch;
    const auto phase = static_cast<size_t>(notice.phase);
    // The stored values suit the older collider. The newer gets them negated, so a normal of (0,
    // 1, 0) reaches it as (0, -1, 0).
    const float side = &own == touch.older ? 1 : -1;
    for (Component* component : ListenersOf(own)) {
        // Asked just before each call, because an earlier listener may have stopped this one.
        if (!component->IsRunning() || !component->object.IsActiveInHierarchy()) continue;
        auto& listener = dynamic_cast<ContactListener&>(*component);
        Faults::Guard(*component, [&] {
            if (touch.isTrigger) return (listener.*kTriggerCalls[phase])(other);
            (listener.*kCollisionCalls[phase])({other, BodyObjectOf(other), touch.point, touch.normal * side,
                                                touch.relativeVelocity * side});
        });
    }
}

}  // namespace engine::physics
