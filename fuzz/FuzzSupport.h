#pragma once
// Set-up shared by the fuzz targets: the packaged resources as the only
// documents, a writable folder of the run's own, a quiet log, and the
// autorelease pool drained after every input.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Once per process; later calls do nothing.
void setUp();
// The input as text (it may hold any bytes, NUL included).
inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
// Releases what the input left autoreleased.
void endInput();

}  // namespace fuzz
