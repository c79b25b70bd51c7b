/*
 * Runs two generators that share nothing, each with its state in a function-local static. A draw
 * counts itself first, then takes the front of its script queue, and only steps the generator when
 * that queue is empty. Scripted draws therefore leave the generated sequence where it was.
 */
#include "engine/Random.h"

#include <deque>

namespace eng {
namespace random {

namespace {
struct Rand48State {
    uint64_t x = 0x1234ABCD330EULL;  // the C library's state before any seeding
    std::deque<long> script;
    uint64_t draws = 0;
};
Rand48State& r48() {
    static Rand48State s;
    return s;
}

struct Pcg32State {
    uint64_t state = 0;
    uint64_t inc = 0;
    std::deque<uint32_t> script;
    uint64_t draws = 0;
};
Pcg32State& pcg();

uint32_t pcgStep(Pcg32State& s) {
    uint64_t old = s.state;
    s.state = old * 6364136223846793005ULL + s.inc;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask covers rot = 0: a plain 32 - rot would shift by the full width, which is undefined,
    // while 32 & 31 = 0 leaves the value unchanged.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void pcgSeed(Pcg32State& s, uint64_t seed, uint64_t stream) {
    s.state = 0;
    // The increment must be odd for the generator to reach its full period; stream 54 gives 109.
    s.inc = (stream << 1u) | 1u;
    pcgStep(s);
    s.state += seed;
    pcgStep(s);
}

Pcg32State& pcg() {
    static Pcg32State s = [] {
        Pcg32State init;
        pcgSeed(init, 42, 54);
        return init;
    }();
    return s;
}
}  // namespace

void seed48(long seed) {
    // Only the low 32 bits of the seed count; they sit above a fixed low 16, so a seed of 1 gives
    // 0x1330E.
    r48().x = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330EULL) & 0xFFFFFFFFFFFFULL;
}

long lrand48() {
    Rand48State& s = r48();
    ++s.draws;
    if (!s.script.empty()) {
        long v = s.script.front();
        s.script.pop_front();
        return v;
    }
    s.x = (0x5DEECE66DULL * s.x + 0xBULL) & 0xFFFFFFFFFFFFULL;
    // The top 31 of the 48 bits, so the result lies in 0 to 2^31 - 1.
    return static_cast<long>(s.x >> 17);
}

void scriptLrand48(const std::vector<long>& values) { r48().script.assign(values.begin(), values.end()); }
uint64_t lrand48DrawCount() { return r48().draws; }

void seedUniform32(uint64_t seed, uint64_t stream) { pcgSeed(pcg(), seed, stream); }

uint32_t uniform32() {
    Pcg32State& s = pcg();
    ++s.draws;
    if (!s.script.empty()) {
        uint32_t v = s.script.front();
        s.script.pop_front();
        return v;
    }
    return pcgStep(s);
}

void scriptUniform32(const std::vector<uint32_t>& values) { pcg().script.assign(values.begin(), values.end()); }
uint64_t uniform32DrawCount() { return pcg().draws; }

void resetAll() {
    r48() = Rand48State();
    Pcg32State& s = pcg();
    s.script.clear();
    s.draws = 0;
    // Seeding sets only state and inc, which is why the script and the count are cleared
    // separately.
    pcgSeed(s, 42, 54);
}

}  // namespace random
}  // namespace eng
