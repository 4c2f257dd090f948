/*
 * Deletes an object when its last reference goes, and keeps pooled references until drain gives
 * them up.
 */
#include "core/Ref.h"

#include <cassert>

namespace gv {

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    std::vector<Ref*> pending;
    // Swapped out first: a release may run a destructor that pools more objects, and appending to
    // the vector being walked would invalidate the loop.
    pending.swap(objects_);
    for (Ref* object : pending) object->release();
}

}  // namespace gv
