#pragma once

#include "engine/physics/simulation/contact.h"

// The contacts of spheres are our own work. The library's make a fast ball hop at every joint between two
// pieces of track, and let it fall through thin ones.
namespace engine::physics {

// Adds the contacts that the sphere has now or will have after `seconds`, with the sphere as their `a`.
void FindSphereContacts(Proxy& sphere, Proxy& other, double seconds, std::vector<Contact>& contacts);

// Releases the contacts with edges that lie flush with, or under, another surface that the same sphere is on.
void SmoothSphereContacts(std::vector<Contact>& contacts);

}  // namespace engine::physics
