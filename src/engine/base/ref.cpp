/*
 * Deletes an object when its last reference is released, and holds deferred releases in a
 * per-thread list until drain().
 */
#include "engine/base/ref.h"

#include "engine/base/log.h"

namespace engine {

void Ref::release() {
    if (refCount_ == 0) {
        ENGINE_LOG_ERROR("Ref::release on an object with no reference left");
        return;
    }
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

std::vector<Ref*>& AutoreleasePool::objects() {
    thread_local std::vector<Ref*> pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    // Duplicates are kept: an object added twice is released twice, so each entry needs a
    // reference of its own.
    objects().push_back(object);
}

void AutoreleasePool::drain() {
    // Swap first: a destructor that autoreleases something adds it to the fresh list.
    std::vector<Ref*> draining;
    draining.swap(objects());
    for (Ref* object : draining) object->release();
}

std::size_t AutoreleasePool::pending() {
    return objects().size();
}

}  // namespace engine
