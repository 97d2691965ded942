/*
 * Gives each entity a rising id and a pooled slot that stores this id as its generation while the
 * entity lives. A Ref compares its own copy of the id with the slot, so expiry, which stores 0,
 * empties the old handles, and reuse under a new id can't revive them.
 */
#include "engine/core/entity.h"

#include <deque>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/text.h"

namespace engine {
namespace {

struct SlotPool {
    std::deque<EntitySlot> slots;  // never shrinks, so handles can point into it
    std::vector<EntitySlot*> free;
    std::uint64_t lastId = 0;
};

SlotPool& Pool() {
    static Immortal<SlotPool> pool;
    return *pool;
}

}  // namespace

Entity::Entity() : id(++Pool().lastId) {
    SlotPool& pool = Pool();
    if (pool.free.empty()) pool.free.push_back(&pool.slots.emplace_back());
    slot = pool.free.back();
    pool.free.pop_back();
    slot->entity = this;
    slot->generation.store(id, std::memory_order_relaxed);
}

Entity& Entity::Process() {
    static Immortal<Entity> process;
    return *process;
}

std::string Entity::Label() const {
    return TypeName(typeid(*this));
}

void Entity::Expire() {
    // The destructor expires too; a second call must not free the slot twice.
    if (!IsAlive()) return;
    slot->generation.store(0, std::memory_order_relaxed);
    Pool().free.push_back(slot);
}

void ThrowEmptyRef(const char* signature) {
    std::string_view type = signature;
    type.remove_prefix(type.find("T = ") + 4);
    throw MissingReference{"used an absent or destroyed " + std::string{type.substr(0, type.find(']'))}};
}

}  // namespace engine
