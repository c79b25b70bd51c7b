#pragma once
// Shared fixture: a fresh writable folder, an empty settings store, fixed
// clock, seeded random sources and a log capture for every test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace kxtest {

std::string resourcesDir();
std::string fixturesDir();
// A new empty folder under the system temporary directory.
std::string makeTempDir();
void removeTree(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Search paths under the packaged resources (default: "json/" and the root).
    void useSearchPaths(const std::vector<std::string>& paths);
    std::string writable(const std::string& name) const { return _writable + name; }

    // For a test that leaves process-wide objects alive on purpose (a
    // singleton created on first use): skips the check that every
    // reference-counted object made during the test is gone at tear-down.
    void allowLingeringObjects() { _checkLeaks = false; }

    std::unique_ptr<eng::LogCapture> logs;
    std::string _writable;
    long _liveAtStart = 0;
    bool _checkLeaks = true;
};

}  // namespace kxtest
