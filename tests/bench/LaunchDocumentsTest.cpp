// The start-up benchmark weighs the launch against jsoncpp parsing a fixed
// list of documents: the launch must open no document outside that list, or
// the yardstick would no longer cover the work it is compared with.
#include "bench/LaunchDocuments.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

#include "Classes/Managers/ServerSettings.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/internal/FileReadObserver.h"
#include "http/TestHttpServer.h"
#include "support/GameLaunchTest.h"

namespace {

class LaunchDocumentsTest : public kxtest::GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        // As the host program and the benchmark run it.
        host().installFriendlyScript();
        eng::setFileReadObserver([this](const std::string& path) {
            std::lock_guard<std::mutex> lock(_mutex);
            _read.insert(path);
        });
    }
    void TearDown() override {
        eng::setFileReadObserver(nullptr);
        GameLaunchTest::TearDown();
    }

    // The documents read so far: those under the resource root by their place
    // there, the others (the writable path) as they are.
    std::set<std::string> documentsRead() {
        const std::string root = eng::FileUtils::getInstance()->getResourceRoot();
        std::lock_guard<std::mutex> lock(_mutex);
        std::set<std::string> documents;
        for (const std::string& path : _read) {
            if (path.size() < 5 || path.compare(path.size() - 5, 5, ".json") != 0) continue;
            documents.insert(path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path);
        }
        return documents;
    }

    void expectAllInTheYardstick() {
        const std::set<std::string> read = documentsRead();
        EXPECT_EQ(read.count("json/levelsData.json"), 1u) << "the observer heard no read of the levels";
        const auto& yardstick = bench::launchDocuments();
        for (const std::string& document : read)
            EXPECT_NE(std::find(yardstick.begin(), yardstick.end(), document), yardstick.end())
                << document << " is read by the launch but not parsed by the start-up benchmark's reference";
    }

    std::mutex _mutex;
    std::set<std::string> _read;
};

TEST_F(LaunchDocumentsTest, AnOfflineFirstLaunchReadsOnlyDocumentsOfTheYardstick) {
    ASSERT_TRUE(launchGame());
    eng::Director::getInstance()->stepFrames(2);
    expectAllInTheYardstick();
}

TEST_F(LaunchDocumentsTest, AnOnlineLaunchWithNothingNewerReadsOnlyDocumentsOfTheYardstick) {
    const std::string documents = writable("server/");
    ASSERT_EQ(::mkdir(documents.c_str(), 0755), 0);
    kxtest::TestHttpServer server;
    ASSERT_TRUE(server.start(documents));
    ServerSettings::getInstance()->setStaticDataBaseUrl(server.baseUrl());
    host().registry().setBoolean("isInternetConnected", true);
    ASSERT_TRUE(launchGame());
    eng::Director::getInstance()->stepFrames(2);
    expectAllInTheYardstick();
}

std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        ::pclose(pipe);
    }
    return text;
}

// The exec benchmark's plain program reads the documents of the list; the
// returning player's launch it is weighed against, in a process of its own
// on an install the host program made as the benchmark makes it, reads
// those and no other.
TEST(LaunchDocuments, AReturningPlayersLaunchFromExecReadsJustTheDocumentsTheExecReferenceReads) {
    const std::string folder = kxtest::makeTempDir();
    ASSERT_EQ(
        std::system((std::string(KX_HOST_PROGRAM) +
                     " --returning-player --offline --frames 0 --screen off --writable " + folder + " >/dev/null 2>&1")
                        .c_str()),
        0);
    const std::string reads = output(std::string(KX_LAUNCH_READS) + " " + folder);
    kxtest::removeTree(folder);
    ASSERT_NE(reads.find("\nlaunched\n"), std::string::npos) << reads;
    const std::string root = kxtest::resourcesDir() + "/";
    std::set<std::string> read;
    std::istringstream lines(reads);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("read ", 0) != 0 || line.size() < 10 || line.compare(line.size() - 5, 5, ".json") != 0) continue;
        const std::string path = line.substr(5);
        read.insert(path.compare(0, root.size(), root) == 0       ? path.substr(root.size())
                    : path.compare(0, folder.size(), folder) == 0 ? "writable:" + path.substr(folder.size())
                                                                  : path);
    }
    std::set<std::string> expected;
    for (const bench::LaunchDocument& document : bench::returningLaunchDocuments())
        expected.insert(document.onWritablePath ? "writable:" + document.path : document.path);
    EXPECT_EQ(read, expected);
}

TEST(LaunchDocuments, EveryDocumentOfTheYardstickIsPackaged) {
    for (const std::string& document : bench::launchDocuments()) {
        struct stat st {};
        EXPECT_EQ(::stat((kxtest::resourcesDir() + "/" + document).c_str(), &st), 0) << document;
    }
    for (const bench::LaunchDocument& document : bench::returningLaunchDocuments()) {
        struct stat st {};
        if (document.onWritablePath) continue;
        EXPECT_EQ(::stat((kxtest::resourcesDir() + "/" + document.path).c_str(), &st), 0) << document.path;
    }
}

}  // namespace
