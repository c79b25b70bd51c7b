#include "engine/UserDefault.h"

#include <cerrno>

#include "engine/FileSystemCalls.h"

#include "support/EngineTest.h"

namespace {

using UserDefaultTest = kxtest::EngineTest;

TEST_F(UserDefaultTest, FlushesAreCountedAndValuesPersistWithoutThem) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    EXPECT_EQ(settings->getFlushCount(), 0u);
    settings->setIntegerForKey("lifetime_sessions", 3);
    EXPECT_EQ(settings->getFlushCount(), 0u) << "a set is not a flush";
    settings->flush();
    settings->flush();
    EXPECT_EQ(settings->getFlushCount(), 2u);

    settings->setBoolForKey("unflushed", true);
    settings->reopen();  // a restart reads what every set wrote
    EXPECT_TRUE(settings->getBoolForKey("unflushed", false));
    EXPECT_EQ(settings->getIntegerForKey("lifetime_sessions", 0), 3);

    settings->resetForTests();
    EXPECT_EQ(settings->getFlushCount(), 0u);
}

TEST_F(UserDefaultTest, ASetThatChangesNothingWritesNothingUnlessTheLastWriteFailed) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey("lifetime_sessions", 1);
    settings->setStringForKey("lifetime_sessions", "1");
    settings->setBoolForKey("first_spash", false);
    settings->setBoolForKey("first_spash", false);
    EXPECT_EQ(settings->getWriteCount(), 2u);
    settings->setIntegerForKey("lifetime_sessions", 2);
    EXPECT_EQ(settings->getWriteCount(), 3u);

    // A failed rewrite leaves the file behind memory: the same value is written again.
    auto* calls = eng::FileSystemCalls::getInstance();
    calls->setFsync([](int) {
        errno = EIO;
        return -1;
    });
    settings->setIntegerForKey("lifetime_sessions", 3);
    calls->resetForTests();
    settings->setIntegerForKey("lifetime_sessions", 3);
    EXPECT_EQ(settings->getWriteCount(), 5u);
    settings->reopen();
    EXPECT_EQ(settings->getIntegerForKey("lifetime_sessions", 0), 3);
    EXPECT_FALSE(settings->getBoolForKey("first_spash", true));
}

}  // namespace
