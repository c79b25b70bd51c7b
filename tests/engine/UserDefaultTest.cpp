#include "engine/UserDefault.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "support/EngineTest.h"

namespace {

using UserDefaultTest = kxtest::EngineTest;

void stepFrame() { eng::Director::getInstance()->stepFrame(); }

TEST_F(UserDefaultTest, FlushesAreCountedAndAddNoWriteOfTheirOwn) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    EXPECT_EQ(settings->getFlushCount(), 0u);
    settings->setIntegerForKey("lifetime_sessions", 3);
    EXPECT_EQ(settings->getFlushCount(), 0u) << "a set is not a flush";
    settings->flush();
    settings->flush();
    EXPECT_EQ(settings->getFlushCount(), 2u);
    settings->setBoolForKey("unflushed", true);
    EXPECT_EQ(settings->getWriteCount(), 0u) << "a set never waits for the disk, a flush neither";
    stepFrame();
    EXPECT_EQ(settings->getWriteCount(), 1u);
    settings->flush();
    stepFrame();
    EXPECT_EQ(settings->getWriteCount(), 1u) << "nothing waited for the write";

    settings->reopen();  // a restart reads what the frame wrote, flushed or not
    EXPECT_TRUE(settings->getBoolForKey("unflushed", false));
    EXPECT_EQ(settings->getIntegerForKey("lifetime_sessions", 0), 3);

    settings->resetForTests();
    EXPECT_EQ(settings->getFlushCount(), 0u);
}

TEST_F(UserDefaultTest, AFramesSetsAreOneWriteAndASetThatChangesNothingAsksForNoneUnlessTheLastWriteFailed) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey("lifetime_sessions", 1);
    settings->setStringForKey("lifetime_sessions", "1");
    settings->setBoolForKey("first_spash", false);
    settings->setBoolForKey("first_spash", false);
    stepFrame();
    EXPECT_EQ(settings->getWriteCount(), 1u);
    settings->setIntegerForKey("lifetime_sessions", 1);
    stepFrame();
    EXPECT_EQ(settings->getWriteCount(), 1u);
    settings->setIntegerForKey("lifetime_sessions", 2);
    stepFrame();
    EXPECT_EQ(settings->getWriteCount(), 2u);

    // A failed rewrite leaves the file behind memory: the same value is written again.
    auto* calls = eng::FileSystemCalls::getInstance();
    calls->setFsync([](int) {
        errno = EIO;
        return -1;
    });
    settings->setIntegerForKey("lifetime_sessions", 3);
    stepFrame();
    eng::FileWriter::getInstance()->flush();  // the failing step is the writer thread's
    calls->resetForTests();
    stepFrame();
    EXPECT_EQ(settings->getWriteCount(), 3u) << "a failed write is not tried again at every frame";
    settings->setIntegerForKey("lifetime_sessions", 3);
    stepFrame();
    EXPECT_EQ(settings->getWriteCount(), 4u);
    settings->reopen();
    EXPECT_EQ(settings->getIntegerForKey("lifetime_sessions", 0), 3);
    EXPECT_FALSE(settings->getBoolForKey("first_spash", true));
}

TEST_F(UserDefaultTest, SetsAreWrittenAtTheEndOfTheirFrameOnGoingToTheBackgroundAndAtExit) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const std::string file = writable(eng::UserDefault::kFileName);
    auto onDisk = [&](const std::string& key) { return kxtest::readFile(file).find(key) != std::string::npos; };

    // The launch runs before the first frame: its sets go at the end of the first step.
    settings->setIntegerForKey("launch", 1);
    EXPECT_FALSE(onDisk("launch"));
    stepFrame();
    EXPECT_TRUE(onDisk("launch"));

    // A kill in the middle of a frame loses that frame's sets, and only those.
    settings->setIntegerForKey("killed", 1);
    settings->reopen();
    EXPECT_FALSE(settings->hasKey("killed"));
    EXPECT_EQ(settings->getIntegerForKey("launch"), 1);

    // Going to the background writes at once: the app may be killed there without another frame.
    settings->setIntegerForKey("background", 1);
    eng::Application::getInstance()->enterBackground();
    EXPECT_TRUE(onDisk("background"));

    // A frame stepped while the animation is stopped still ends with the write.
    eng::Director::getInstance()->stopAnimation();
    settings->setIntegerForKey("stopped", 1);
    stepFrame();
    EXPECT_TRUE(onDisk("stopped"));
    eng::Director::getInstance()->startAnimation();

    // The exit writes what the last frame left.
    settings->setIntegerForKey("exit", 1);
    eng::UserDefault::writeUnwrittenSets();
    EXPECT_TRUE(onDisk("exit"));
    EXPECT_EQ(settings->getWriteCount(), 4u);
    EXPECT_FALSE(settings->hasUnwrittenSets());
}

TEST_F(UserDefaultTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        R"({"device_id":"dev-1","userId":"42","lifetime_sessions":"1)",  // cut short by a crash
        R"(["not", "an", "object"])",
        std::string("\x00\x17garbage", 9),
    };
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const std::string file = writable(eng::UserDefault::kFileName);
    for (size_t i = 0; i < sizeof damaged / sizeof damaged[0]; ++i) {
        SCOPED_TRACE(i);
        kxtest::writeFile(file, damaged[i]);
        logs->clear();
        settings->reopen();
        EXPECT_FALSE(settings->hasKey("device_id"));
        const std::string side =
            i == 0 ? "engine_settings.json.damaged" : "engine_settings.json.damaged-" + std::to_string(i + 1);
        EXPECT_EQ(kxtest::readFile(writable(side)), damaged[i]) << "its bytes are kept as they were";
        EXPECT_TRUE(
            logs->hasLine("ERROR: UserDefault: the settings file \"engine_settings.json\" could not be read. "
                          "It is kept as \"" +
                          side + "\" and the store starts empty."));
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(file));
    }
    settings->setStringForKey("device_id", "dev-2");
    stepFrame();
    settings->reopen();
    EXPECT_EQ(settings->getStringForKey("device_id"), "dev-2");
}

// The settings name the player: the sign-in e-mail, the device id.
TEST_F(UserDefaultTest, TheSettingsFileIsOpenToItsOwnerOnlyAnOlderOneFromItsNextWrite) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const std::string file = writable(eng::UserDefault::kFileName);
    auto mode = [&](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0u;
    };
    settings->setStringForKey("glent_userName", "player@example.com");
    stepFrame();
    eng::FileWriter::getInstance()->flush();  // the write is the writer thread's
    EXPECT_EQ(mode(file), 0600u);

    // A file an older build left open to all.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    settings->reopen();
    EXPECT_EQ(settings->getStringForKey("glent_userName"), "player@example.com");
    settings->setStringForKey("device_id", "dev-1");
    stepFrame();
    eng::FileWriter::getInstance()->flush();
    EXPECT_EQ(mode(file), 0600u);

    // Kept aside when it does not read, it stays the owner's.
    kxtest::writeFile(file, R"({"glent_userName":"player@exa)");
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    settings->reopen();
    EXPECT_EQ(mode(writable("engine_settings.json.damaged")), 0600u);
}

TEST_F(UserDefaultTest, TextsThatAreNotUtf8KeepTheirBytesThroughRewrites) {
    const std::string raw("\xff\xfe\x80id\xc3\x00\x01\xe2\x82", 10);  // stray, cut and NUL bytes
    const std::string key = "k\xe9y";
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setStringForKey("deviceId", raw);
    settings->setStringForKey(key, "v\xc0\xafv");
    stepFrame();
    settings->reopen();
    settings->setIntegerForKey("lifetime_sessions", 2);  // rewrites the file with what it read
    stepFrame();
    settings->reopen();
    EXPECT_EQ(settings->getStringForKey("deviceId"), raw);
    EXPECT_EQ(settings->getStringForKey(key), "v\xc0\xafv");
    EXPECT_EQ(settings->getIntegerForKey("lifetime_sessions"), 2);
}

}  // namespace
