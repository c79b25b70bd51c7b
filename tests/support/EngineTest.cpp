#include "support/EngineTest.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/UserDefault.h"

namespace kxtest {

std::string resourcesDir() { return KX_RESOURCES_DIR; }
std::string fixturesDir() { return KX_TEST_FIXTURES_DIR; }

std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kxtest-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "";
    return std::string(buffer.data()) + "/";
}

static int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

void removeTree(const std::string& path) {
    if (!path.empty()) nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readFile(const std::string& path) {
    // What the writer thread was asked for is read, not what it has not done yet.
    eng::FileWriter::getInstance()->flush();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void EngineTest::SetUp() {
    eng::setLogToStderr(std::getenv("KX_TEST_VERBOSE") != nullptr);
    // Frames stepped by a test are far shorter than a write to disk.
    eng::FileWriter::getInstance()->setFramePaced(true);
    logs = std::make_unique<eng::LogCapture>();
    _writable = makeTempDir();
    ASSERT_FALSE(_writable.empty());
    auto* files = eng::FileUtils::getInstance();
    files->setResourceRoot(resourcesDir());
    files->setWritablePath(_writable);
    useSearchPaths({"json/", ""});
    eng::UserDefault::getInstance()->resetForTests();
    eng::FileSystemCalls::getInstance()->resetForTests();
    eng::random::resetAll();
    eng::clock::setMode(eng::clock::Mode::Fixed);
    eng::clock::setTime(1767225600);  // 2026-01-01 00:00:00 UTC
    eng::clock::setTimeZone("UTC");
    eng::Director::getInstance()->resetForTests();
    eng::AudioEngine::getInstance()->resetForTests();
    eng::AutoreleasePool::drainAll();
    _liveAtStart = eng::Ref::liveObjectCount();
}

void EngineTest::TearDown() {
    // No write of this test lands in the next test's folder, nor meets its failing steps.
    eng::FileWriter::getInstance()->flush();
    // A step a test made fail never reaches the next test.
    eng::FileSystemCalls::getInstance()->resetForTests();
    eng::Director::getInstance()->resetForTests();
    eng::AutoreleasePool::drainAll();
    if (_checkLeaks) {
        EXPECT_EQ(eng::Ref::liveObjectCount(), _liveAtStart)
            << "reference-counted objects made during the test are still alive after the tear-down";
    }
    removeTree(_writable);
    logs.reset();
}

void EngineTest::useSearchPaths(const std::vector<std::string>& paths) {
    eng::FileUtils::getInstance()->setSearchPaths(paths);
}

}  // namespace kxtest
