#include "KX-Engine/Classes/KX-Engine/Screens/GradualRelease.h"

#include <gtest/gtest.h>

#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/Node.h"
#include "support/EngineTest.h"

namespace {

class GradualReleaseTest : public kxtest::EngineTest {
protected:
    // A root with `branches` children of `leaves` leaves each, held by the caller alone.
    static eng::Node* tree(int branches, int leaves) {
        eng::Node* root = eng::Node::create();
        root->retain();
        for (int b = 0; b < branches; ++b) {
            eng::Node* branch = eng::Node::create();
            for (int l = 0; l < leaves; ++l) branch->addChild(eng::Node::create());
            root->addChild(branch);
        }
        return root;
    }
};

TEST_F(GradualReleaseTest, ATreeGoesAShareAtATimeItsRootLast) {
    eng::Node* root = tree(3, 20);  // 64 nodes
    eng::AutoreleasePool::drainAll();
    const long before = eng::Ref::liveObjectCount();
    GradualRelease release;
    release.add(root);
    int calls = 0;
    long live = before;
    // A node taken off its parent lives until the pool drains, as at the end of a frame.
    for (bool left = true; left;) {
        left = release.releaseSome(10);
        eng::AutoreleasePool::drainAll();
        if (!left) break;
        const long now = eng::Ref::liveObjectCount();
        EXPECT_GT(live - now, 0) << "call " << calls;
        EXPECT_LE(live - now, 10) << "call " << calls;
        live = now;
        ++calls;
        ASSERT_LT(calls, 64);
    }
    // Every branch (21 nodes) is too big for a share: its leaves go ten at a time, then it.
    EXPECT_GE(calls, 6);
    EXPECT_EQ(eng::Ref::liveObjectCount(), before - 64);
    EXPECT_TRUE(release.isEmpty());
}

TEST_F(GradualReleaseTest, ANodeHeldElsewhereLosesItsChildrenAndStaysWithItsHolder) {
    eng::Node* root = tree(2, 3);
    eng::Node* held = root->getChildren().front();
    eng::Array* holder = eng::Array::create();
    holder->retain();
    holder->addObject(held);
    eng::AutoreleasePool::drainAll();
    const long before = eng::Ref::liveObjectCount();
    GradualRelease release;
    release.add(root);
    while (release.releaseSome(100)) {}
    eng::AutoreleasePool::drainAll();
    // Everything but the held node; it went bare, so its holder frees only it.
    EXPECT_EQ(eng::Ref::liveObjectCount(), before - 8);
    EXPECT_TRUE(held->getChildren().empty());
    EXPECT_EQ(held->getParent(), nullptr);
    holder->release();
    EXPECT_EQ(eng::Ref::liveObjectCount(), before - 10);
}

TEST_F(GradualReleaseTest, ARootWithAnActionUnderWayGoesToo) {
    eng::AutoreleasePool::drainAll();
    const long before = eng::Ref::liveObjectCount();
    // Off the stage without a clean-up, as a taken-down pager is: its action is held, and holds it.
    eng::Node* root = tree(1, 2);
    root->runAction(eng::DelayTime::create(10.0f));
    GradualRelease release;
    release.add(root);
    while (release.releaseSome(2)) {}
    eng::AutoreleasePool::drainAll();
    EXPECT_EQ(eng::Ref::liveObjectCount(), before);
}

TEST_F(GradualReleaseTest, WhatIsLeftGoesWhenItGoes) {
    eng::AutoreleasePool::drainAll();
    const long before = eng::Ref::liveObjectCount();
    {
        GradualRelease release;
        release.add(tree(4, 4));
        release.add(tree(1, 1));
        EXPECT_TRUE(release.releaseSome(3));
    }
    eng::AutoreleasePool::drainAll();
    EXPECT_EQ(eng::Ref::liveObjectCount(), before);
}

}  // namespace
