#include "engine/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace eng {

std::atomic<long> Ref::s_live{0};

Ref::Ref() { ++s_live; }

Ref::~Ref() { --s_live; }

void Ref::retain() {
    if (_referenceCount == 0) {
        std::fprintf(stderr, "eng::Ref: retain of an object that is being destroyed\n");
        std::abort();
    }
    ++_referenceCount;
}

void Ref::release() {
    if (_referenceCount == 0) {
        // A double release; stop here rather than corrupt the heap.
        std::fprintf(stderr, "eng::Ref: release of a dead object\n");
        std::abort();
    }
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

long Ref::liveObjectCount() { return s_live.load(); }

namespace {
std::vector<Ref*>& pending() {
    static std::vector<Ref*> objects;
    return objects;
}
// An emptied buffer of an earlier drain: the pending list takes it over, so
// that frames after the first allocate nothing for the pool.
std::vector<Ref*>& spare() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

void AutoreleasePool::add(Ref* object) {
    if (object) pending().push_back(object);
}

void AutoreleasePool::drain() {
    if (pending().empty()) return;
    std::vector<Ref*> batch;
    batch.swap(spare());
    batch.swap(pending());
    // Releases may autorelease others: they go to the next drain.
    for (Ref* object : batch) object->release();
    batch.clear();
    if (batch.capacity() > spare().capacity()) spare().swap(batch);
}

void AutoreleasePool::drainAll() {
    while (!pending().empty()) drain();
}

size_t AutoreleasePool::pendingCount() { return pending().size(); }

}  // namespace eng
