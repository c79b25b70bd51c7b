#pragma once
// The only random sources of the engine and the game: a 48-bit generator with
// the C library's lrand48 semantics, and a seedable uniform 32-bit source
// (PCG32). Both can be seeded and scripted by tests.
#include <cstdint>
#include <vector>

namespace eng {
namespace random {

// lrand48 family (one shared state).
void seed48(long seed);
long lrand48();
// Tests: the next draws give these values first.
void scriptLrand48(const std::vector<long>& values);
uint64_t lrand48DrawCount();

// Uniform 32-bit source (the arc4random stand-in).
void seedUniform32(uint64_t seed, uint64_t stream = 54);
uint32_t uniform32();
void scriptUniform32(const std::vector<uint32_t>& values);
uint64_t uniform32DrawCount();

// Back to the fixed start-up seeds, no scripts, counts at 0.
void resetAll();

}  // namespace random
}  // namespace eng
