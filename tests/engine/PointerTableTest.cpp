#include "engine/PointerTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// Against an ordered map, through growth and long runs of colliding keys
// (addresses one block apart): every key is found with its value, no erased
// key lingers, and a value stays at its address while its key stays.
TEST(PointerTableTest, AgreesWithAMapAndKeepsEachValueWhereItIs) {
    std::vector<char> storage(1 << 16);
    std::mt19937 random(7);
    eng::PointerTable<int> table;
    std::map<const void*, int> expected;
    std::map<const void*, int*> addresses;
    for (int step = 0; step < 20000; ++step) {
        // Few distinct keys, so that adds and erases meet the same keys often.
        const void* key = &storage[(random() % 600) * 64];
        if (random() % 3 == 0) {
            EXPECT_EQ(table.erase(key), expected.erase(key) == 1);
            addresses.erase(key);
        } else {
            bool added = false;
            int& value = table.findOrAdd(key, added);
            EXPECT_EQ(added, expected.count(key) == 0);
            if (added) {
                EXPECT_EQ(value, 0) << "a reused value starts afresh";
                addresses[key] = &value;
            }
            EXPECT_EQ(&value, addresses[key]);
            value = step;
            expected[key] = step;
        }
        ASSERT_EQ(table.size(), expected.size());
    }
    for (size_t i = 0; i < 600; ++i) {
        const void* key = &storage[i * 64];
        const int* found = table.find(key);
        auto it = expected.find(key);
        ASSERT_EQ(found != nullptr, it != expected.end());
        if (found) {
            EXPECT_EQ(*found, it->second);
        }
    }
    table.eraseIf([](const void*, int value) { return value % 2 == 0; });
    for (const auto& [key, value] : expected) EXPECT_EQ(table.find(key) != nullptr, value % 2 != 0);
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(&storage[0]), nullptr);
    EXPECT_EQ(table.find(nullptr), nullptr);
}

}  // namespace
