#pragma once

#include <map>

#include "engine/physics/simulation/contact.h"

namespace engine::physics {

// The contacts between shapes that aren't spheres, which the library finds and builds up over several
// sub-steps.
class LibraryContacts {
public:
    LibraryContacts();

    // Adds the pair's contacts.
    void Find(Proxy& a, Proxy& b, std::vector<Contact>& contacts);
    // Drops the pairs that weren't asked about since the last call.
    void ForgetUnused();
    void Forget(const Proxy& proxy);

private:
    struct Release {
        btCollisionDispatcher* dispatcher;
        void operator()(btCollisionAlgorithm* algorithm) const;
    };
    struct Pair {
        std::unique_ptr<btCollisionAlgorithm, Release> algorithm;
        bool isUsed;
    };

    static btDefaultCollisionConstructionInfo Pools();

    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btManifoldArray manifolds;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs;
};

}  // namespace engine::physics
