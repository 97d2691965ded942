#include "engine/physics/simulation/library_contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace engine::physics {

btDefaultCollisionConstructionInfo LibraryContacts::Pools() {
    // The ball's contacts are found without the library, which only sees the other pairs of shapes whose
    // bounds meet: at most 30 at once in any level of either game played to its end by the pilot, none in
    // most. Beyond its pools the library allocates, so the default pools of 4096 would hold 6 MB that no
    // level uses, and even pools of 512 held 0.9 MB.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 64;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return pools;
}

LibraryContacts::LibraryContacts() {
    // Contacts then break at a fixed gap, whatever the size of the shapes.
    dispatcher.setDispatcherFlags(0);
    configuration.setConvexConvexMultipointIterations();
}

void LibraryContacts::Release::operator()(btCollisionAlgorithm* algorithm) const {
    std::destroy_at(algorithm);
    dispatcher->freeCollisionAlgorithm(algorithm);
}

void LibraryContacts::Find(Proxy& a, Proxy& b, std::vector<Contact>& contacts) {
    const btCollisionObjectWrapper first{nullptr, a.native.getCollisionShape(), &a.native, a.Pose(), -1, -1};
    const btCollisionObjectWrapper second{nullptr, b.native.getCollisionShape(), &b.native, b.Pose(), -1, -1};
    Pair& pair = pairs[{a.Id(), b.Id()}];
    pair.isUsed = true;
    if (!pair.algorithm) {
        pair.algorithm = {dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS),
                          Release{&dispatcher}};
    }
    btManifoldResult result{&first, &second};
    pair.algorithm->processCollision(&first, &second, {}, &result);

    manifolds.resize(0);
    pair.algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        const bool isSwapped = manifolds[i]->getBody0() != &a.native;
        for (int j = 0; j < manifolds[i]->getNumContacts(); ++j) {
            btManifoldPoint& point = manifolds[i]->getContactPoint(j);
            contacts.push_back({.a = isSwapped ? &b : &a,
                                .b = isSwapped ? &a : &b,
                                .point = point.getPositionWorldOnB(),
                                .normal = point.m_normalWorldOnB,
                                .gap = point.getDistance(),
                                .memory = &point});
        }
    }
}

void LibraryContacts::ForgetUnused() {
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.isUsed; });
    for (auto& [ids, pair] : pairs) pair.isUsed = false;
}

void LibraryContacts::Forget(const Proxy& proxy) {
    std::erase_if(pairs, [id = proxy.Id()](const auto& entry) {
        return entry.first.first == id || entry.first.second == id;
    });
}

}  // namespace engine::physics
