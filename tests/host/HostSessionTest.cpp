// What the host program decides about the game between its steps: how long
// it waits for an answer, and when the game has nothing left to do.
#include "host/HostSession.h"

#include <gtest/gtest.h>

#include "Classes/Managers/HttpManagerWrapper.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "hostapp/HostAppFixture.h"

namespace {

using HostSessionTest = kxtest::HostAppTest;

TEST_F(HostSessionTest, TheWaitForAnAnswerOutlastsTheClientsTimeOutsAndTheGamesReadTimeOut) {
    struct Case {
        int connect, read;
        int seconds;  // at least
    } cases[] = {
        {30, 60, 90},  // the client's defaults
        {10, 30, 40},  // as the game's downloads set them
        {1, 1, static_cast<int>(HttpManagerWrapper::kReadTimeout)},
    };
    eng::HttpClient* http = eng::HttpClient::getInstance();
    for (const Case& c : cases) {
        http->setTimeoutForConnect(c.connect);
        http->setTimeoutForRead(c.read);
        EXPECT_GT(host::answerWaitRounds(), c.seconds * 10) << c.connect << " + " << c.read;
    }
    eng::HttpClient::destroyInstance();
}

TEST_F(HostSessionTest, TheGameHasSettledOnceNothingIsLeftThatEndsByItself) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    director->runWithScene(scene);
    EXPECT_FALSE(host::gameHasSettled()) << "a scene is still to come";
    director->stepFrame();
    EXPECT_TRUE(host::gameHasSettled());

    // Per-frame updates and endless animations do not hold it back.
    node->scheduleUpdate();
    node->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 360.0f)));
    EXPECT_TRUE(host::gameHasSettled());

    // Queued work, a move under way and a timer do, each until it is over.
    eng::runOnMainThread([] {});
    EXPECT_FALSE(host::gameHasSettled());
    director->stepFrame();
    EXPECT_TRUE(host::gameHasSettled());
    node->runAction(eng::MoveTo::create(0.1f, eng::Vec2(5, 5)));
    EXPECT_FALSE(host::gameHasSettled());
    director->stepFrames(6);
    EXPECT_TRUE(host::gameHasSettled());
    node->scheduleOnce([](float) {}, 0.5f, "later");
    EXPECT_FALSE(host::gameHasSettled());
    director->stepSeconds(0.5);
    EXPECT_TRUE(host::gameHasSettled());
}

}  // namespace
