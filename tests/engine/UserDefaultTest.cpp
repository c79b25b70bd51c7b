#include "engine/UserDefault.h"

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

}  // namespace
