#pragma once
// The records kept for tests and tools (audio calls, the Java side's calls and
// effects) are bounded, so a long session's memory stays flat: once a list
// holds the limit, its older half is dropped and the newest records stay
// readable. A test reads far fewer than the limit between two clears.
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

constexpr size_t kRecordLimit = 1024;

// Makes room for one more record.
template <typename T>
void makeRoomForRecord(std::vector<T>& records, size_t limit = kRecordLimit) {
    if (records.size() < limit) return;
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() - limit / 2));
}

template <typename T>
void appendRecord(std::vector<T>& records, T record, size_t limit = kRecordLimit) {
    makeRoomForRecord(records, limit);
    records.push_back(std::move(record));
}

}  // namespace eng
