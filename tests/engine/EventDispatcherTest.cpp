/*
 * Checks the order in which EventDispatcher calls custom-event listeners, when a listener may hear
 * an event, and how long listeners live, with one test for NotificationCenter's observers. Most
 * tests register callbacks that add a label to a vector or raise a counter, dispatch an event by
 * name and compare the record with what is expected. The dispatcher comes from the shared
 * Director, which also decides which scene is running. A scene handed to the Director takes over
 * only at the next stepFrame, so tests step before they expect its nodes to hear anything. Where
 * lifetime matters, the autorelease pool is drained first, so that leftover references cannot hide
 * an early or a missing release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class EventDispatcherTest : public kxtest::EngineTest {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // Runs a scene and steps once so that it is the running scene.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame();
        return scene;
    }

    // Only a reference to out is kept, so listeners made here must be removed, or never called
    // again, once that vector is gone. The label is copied into the callback.
    std::function<void(EventCustom*)> note(std::vector<std::string>& out, const std::string& what) {
        return [&out, what](EventCustom*) { out.push_back(what); };
    }
};

TEST_F(EventDispatcherTest, ListenersRunNegativesThenSceneGraphTopmostFirstThenPositives) {
    // Draw order of the tree: C (z -1), scene, A, A1 (child of A), B (equal z to A, added later).
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* a1 = Node::create();
    scene->addChild(a, 0);
    scene->addChild(b, 0);
    scene->addChild(c, -1);
    a->addChild(a1, 0);
    Node* nodes[] = {scene, a, b, c, a1};
    // The names are indexes into nodes and must stay in the same order as that array. FIXED is -1,
    // which can't be a valid index.
    enum { SCENE, A, B, C, A1, FIXED = -1 };

    struct Entry {
        const char* label;
        int node;      // index into nodes, or FIXED
        int priority;  // for fixed listeners
    };
    // In the second case the scene-graph group is the draw order C, S, A, A1, B read backwards,
    // giving B, A1, A, S, C between m1 and p1. The first and last cases cover ties: equal fixed
    // priorities, and listeners on one node, run in the order they were added. The third adds
    // positive priorities out of order to show that they are sorted by value.
    struct Case {
        std::vector<Entry> listeners;
        std::vector<std::string> expected;
    } cases[] = {
        {{{"p1", FIXED, 1}, {"m1", FIXED, -1}, {"p2", FIXED, 2}, {"m5", FIXED, -5}, {"p1b", FIXED, 1}},
         {"m5", "m1", "p1", "p1b", "p2"}},
        {{{"p10", FIXED, 10},
          {"A", A, 0},
          {"m1", FIXED, -1},
          {"B", B, 0},
          {"C", C, 0},
          {"p1", FIXED, 1},
          {"A1", A1, 0},
          {"S", SCENE, 0}},
         {"m1", "B", "A1", "A", "S", "C", "p1", "p10"}},
        {{{"30", FIXED, 30}, {"25", FIXED, 25}, {"2", FIXED, 2}, {"24", FIXED, 24}, {"8", FIXED, 8}, {"16", FIXED, 16}},
         {"2", "8", "16", "24", "25", "30"}},
        {{{"A-first", A, 0}, {"A-second", A, 0}, {"m1", FIXED, -1}}, {"m1", "A-first", "A-second"}},
    };
    // Inside this loop c is the test case and hides the node of the same name; the nodes are
    // reached through the array.
    for (const auto& c : cases) {
        std::vector<std::string> order;
        for (const Entry& entry : c.listeners) {
            if (entry.node == FIXED) {
                ASSERT_NE(dispatcher()->addCustomEventListener("ev", note(order, entry.label), entry.priority),
                          nullptr);
            } else {
                ASSERT_NE(dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(order, entry.label),
                                                                                     nodes[entry.node]),
                          nullptr);
            }
        }
        dispatcher()->dispatchCustomEvent("ev");
        EXPECT_EQ(order, c.expected);
        // The listeners refer to this round's order vector, so they must be gone before it goes
        // out of scope. It also lets the next case start with no listeners for the event.
        dispatcher()->removeCustomEventListeners("ev");
        EXPECT_EQ(dispatcher()->listenerCount("ev"), 0u);
    }
}

TEST_F(EventDispatcherTest, ReorderingASiblingChangesSceneGraphOrder) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a, 5);
    scene->addChild(b, 5);
    std::vector<std::string> order;
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(order, "a"), a);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(order, "b"), b);
    dispatcher()->dispatchCustomEvent("ev");
    // The z stays 5, so only the place among equals changes. The vector gathers both dispatches:
    // b, a before the call and a, b after it.
    scene->reorderChild(a, 5);  // a now counts as added last: drawn on top
    dispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "a", "b"}));
}

TEST_F(EventDispatcherTest, TheSceneOrderIsKeptUntilTheSceneGraphChanges) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, 2);
    std::vector<std::string> order;
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(order, "a"), a);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(order, "b"), b);
    // Clears the record, dispatches once and returns a copy, so every call reports a single
    // dispatch.
    auto heard = [&] {
        order.clear();
        dispatcher()->dispatchCustomEvent("ev");
        return order;
    };
    using Heard = std::vector<std::string>;
    EXPECT_EQ(heard(), (Heard{"b", "a"}));
    // Read after a first dispatch, which may have had to build the order. From here the count may
    // not move while the graph stays the same.
    const size_t builds = dispatcher()->sceneOrderBuildCount();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(heard(), (Heard{"b", "a"}));
    EXPECT_EQ(dispatcher()->sceneOrderBuildCount(), builds) << "nothing changed: the order is not worked out again";

    // Every kind of change is seen at the next dispatch.
    struct Change {
        const char* what;
        std::function<void()> make;
        Heard expected;
    };
    Node* c = Node::create();
    // The changes add up. Raising a to z 3 puts it above b at z 2. Under a, b is drawn beneath its
    // parent at z -1 and above it at z 1, which turns the heard order round. Taking a off silences
    // b as well, because b is by then its child, and both return together.
    const Change changes[] = {
        {"a raised above b", [&] { a->setLocalZOrder(3); }, {"a", "b"}},
        {"b moved under a",
         [&] {
             scene->removeChild(b, false);
             a->addChild(b, -1);
         },
         {"a", "b"}},
        {"b drawn over its parent", [&] { b->setLocalZOrder(1); }, {"b", "a"}},
        {"a taken off the scene",
         [&] {
             // Removal takes away the scene's reference, and a has to last until the next change
             // adds it back. The matching release comes only after the scene holds it again.
             a->retain();
             scene->removeChild(a, false);
         },
         {}},
        {"a back, under a new sibling",
         [&] {
             scene->addChild(c, 9);
             scene->addChild(a, 0);
             a->release();
         },
         {"b", "a"}},
    };
    // At this point c has no parent, so its listener is registered but silent until the last
    // change puts c in the scene.
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(order, "c"), c);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        Heard expected = change.expected;
        // Once added, c has z 9 against 0 for a, so it is drawn on top and heard first. Putting
        // its label in front here keeps the table free of it.
        if (c->getParent()) expected.insert(expected.begin(), "c");
        EXPECT_EQ(heard(), expected);
    }

    // A new running scene is numbered afresh.
    Scene* next = Scene::create();
    Node* d = Node::create();
    next->addChild(d);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(order, "d"), d);
    // The listener on d was added while its scene was not yet running. After the step only d is
    // heard, although the listeners on a, b and c were never removed by hand.
    Director::getInstance()->replaceScene(next);
    Director::getInstance()->stepFrame();
    EXPECT_EQ(heard(), (Heard{"d"}));
}

TEST_F(EventDispatcherTest, FixedPriorityZeroIsRefusedWithAnAssertionLine) {
    int heard = 0;
    EXPECT_EQ(dispatcher()->addCustomEventListener(
                  "ev", [&](EventCustom*) { ++heard; }, 0),
              nullptr);
    // A refusal shows itself in two ways, a null handle and a log line. The checks below add that
    // nothing stayed registered under the event's name.
    EXPECT_TRUE(logs->hasLine(
        "Assert failed: EventDispatcher: fixed priority 0 is not allowed, it belongs to scene-graph listeners"));
    dispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(dispatcher()->listenerCount("ev"), 0u);
}

// The user data is compared by address, so the listener must get the very pointer that was passed
// and not one to a copy of the float. The second dispatch uses another name; had it reached the
// listener, data would have been overwritten with whatever that event carries.
TEST_F(EventDispatcherTest, EventCarriesNameAndUntouchedUserData) {
    float value = 2.5f;
    std::string name;
    void* data = nullptr;
    dispatcher()->addCustomEventListener("currency_updated", [&](EventCustom* e) {
        name = e->getEventName();
        data = e->getUserData();
    });
    dispatcher()->dispatchCustomEvent("currency_updated", &value);
    EXPECT_EQ(name, "currency_updated");
    EXPECT_EQ(data, &value);
    dispatcher()->dispatchCustomEvent("other");
    EXPECT_EQ(data, &value);
}

TEST_F(EventDispatcherTest, AddedDuringADispatchHearsTheNextOneAndRemovedBeforeItsTurnIsSkipped) {
    std::vector<std::string> order;
    // Declared ahead of the callbacks because these capture the variables by reference and use
    // handles that are assigned only when registration returns. The self listener needs this to
    // remove itself.
    EventListenerCustom* late = nullptr;
    EventListenerCustom* doomed = nullptr;
    EventListenerCustom* self = nullptr;
    dispatcher()->addCustomEventListener("ev", [&](EventCustom*) {
        order.push_back("adder");
        // Priority 2 lies between the running listener and the ones at 3 and 4, so its place is
        // still ahead in this dispatch, yet it must not be called until the next. The null check
        // keeps the second dispatch from adding another.
        if (!late) late = dispatcher()->addCustomEventListener("ev", note(order, "late"), 2);
        if (doomed) {
            dispatcher()->removeEventListener(doomed);
            doomed = nullptr;
        }
    });
    doomed = dispatcher()->addCustomEventListener("ev", note(order, "doomed"), 3);
    self = dispatcher()->addCustomEventListener(
        "ev",
        [&](EventCustom*) {
            order.push_back("self");
            dispatcher()->removeEventListener(self);
            // Still alive while the dispatch runs.
            EXPECT_FALSE(self->isRegistered());
        },
        4);
    // With the pool's references gone, a listener that the dispatcher let go of too early would
    // really be destroyed while its callback runs. Otherwise the pool would keep it alive and hide
    // that.
    AutoreleasePool::drain();  // the dispatcher holds the only reference to each listener now
    dispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(order, (std::vector<std::string>{"adder", "self"}));
    order.clear();
    dispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(order, (std::vector<std::string>{"adder", "late"}));
    // Four were registered in all, counting the late one; doomed and self were removed, which
    // leaves adder and late.
    EXPECT_EQ(dispatcher()->listenerCount("ev"), 2u);
}

TEST_F(EventDispatcherTest, NestedDispatchKeepsRemovedListenersAliveUntilTheOutermostEnds) {
    std::vector<std::string> order;
    int depth = 0;
    EventListenerCustom* third = nullptr;
    dispatcher()->addCustomEventListener(
        "ev",
        [&](EventCustom*) {
            order.push_back("first@" + std::to_string(depth));
            // Only the outer call dispatches again. The inner one sees depth 1 and goes on, so the
            // nesting stops at one level. The depth in each label tells which dispatch made the
            // call.
            if (depth == 0) {
                ++depth;
                dispatcher()->dispatchCustomEvent("ev");
                --depth;
            }
        },
        1);
    dispatcher()->addCustomEventListener(
        "ev",
        [&](EventCustom*) {
            order.push_back("second@" + std::to_string(depth));
            if (third) {
                dispatcher()->removeEventListener(third);  // the outer dispatch still holds it in its list
                dispatcher()->removeEventListener(third);  // a removed handle does nothing
                third = nullptr;
            }
        },
        2);
    third = dispatcher()->addCustomEventListener("ev", note(order, "third"), 3);
    AutoreleasePool::drain();  // the dispatcher holds the only reference to each listener now
    // Counted after the drain, so that the pool's own releases do not blur the difference checked
    // at the end.
    const long liveBefore = Ref::liveObjectCount();
    dispatcher()->dispatchCustomEvent("ev");
    // The outer dispatch calls first@0, which starts the inner one: first@1, then second@1, which
    // removes third. The inner dispatch skips third, the outer one carries on with second@0 and
    // skips it too, although it was on its list from the start.
    EXPECT_EQ(order, (std::vector<std::string>{"first@0", "first@1", "second@1", "second@0"}));
    EXPECT_EQ(Ref::liveObjectCount(), liveBefore - 1);  // released once the outermost dispatch ended
    EXPECT_FALSE(dispatcher()->isDispatching());
}

TEST_F(EventDispatcherTest, AListenerMayRemoveItselfAndDestroyItsOwner) {
    // The destructor unregisters the listener whose callback is running at that moment. It reports
    // through a pointer to a local of the test, because the owner itself can no longer be asked
    // afterwards.
    struct Owner : public Ref {
        EventListenerCustom* listener = nullptr;
        int* destroyed = nullptr;
        ~Owner() override {
            Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
            ++*destroyed;
        }
    };
    int destroyed = 0, after = 0;
    // Created with new and not autoreleased, so the one release in the callback destroys it on the
    // spot.
    auto* owner = new Owner();
    owner->destroyed = &destroyed;
    owner->listener = dispatcher()->addCustomEventListener("gameDataUpdated", [owner](EventCustom*) {
        // The callback holds a plain pointer and no reference of its own, so nothing after this
        // call may touch owner.
        owner->release();  // its destructor removes this very listener
    });
    dispatcher()->addCustomEventListener(
        "gameDataUpdated", [&](EventCustom*) { ++after; }, 2);
    dispatcher()->dispatchCustomEvent("gameDataUpdated");
    // If the removed listener were called again here, it would release an owner that no longer
    // exists. The listener at priority 2 hears both dispatches, which shows that the removal did
    // not cut the first one short.
    dispatcher()->dispatchCustomEvent("gameDataUpdated");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(dispatcher()->listenerCount("gameDataUpdated"), 1u);
}

TEST_F(EventDispatcherTest, SceneGraphListenerHearsOnlyWhileItsNodeIsInTheRunningSceneAndNotPaused) {
    Director* director = Director::getInstance();
    Node* node = Node::create();
    // The node starts without a parent and is detached twice later on, so the test holds a
    // reference until the table has run.
    node->retain();
    int heard = 0;
    auto count = [&](EventCustom*) { ++heard; };
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", count, node);

    struct Step {
        const char* what;
        std::function<void()> act;
        int expectedTotal;
    };
    Scene* first = Scene::create();
    Scene* second = Scene::create();
    second->retain();  // it is used only after several steps
    // The last number in each step is the running total, not the calls made by that step, so a
    // silent step repeats the number before it, as pausing does with 1. The listener is registered
    // once and never again: it outlasts pausing, detaching and the move to the second scene.
    const Step steps[] = {
        {"detached", [] {}, 0},
        {"in a scene that is not running yet",
         [&] {
             first->addChild(node);
             director->runWithScene(first);
         },
         0},
        {"scene running", [&] { director->stepFrame(); }, 1},
        {"paused", [&] { node->pause(); }, 1},
        {"resumed", [&] { node->resume(); }, 2},
        {"detached without clean-up", [&] { node->removeFromParentAndCleanup(false); }, 2},
        {"re-added", [&] { first->addChild(node); }, 3},
        {"invisible still hears", [&] { node->setVisible(false); }, 4},
        {"moved to a scene that is pending",
         [&] {
             // The node leaves the running scene for one that is only queued, so it falls silent
             // even though it has a parent again. The frame step in the next entry brings it back.
             node->removeFromParent();
             second->addChild(node);
             director->replaceScene(second);
         },
         4},
        {"pending scene runs", [&] { director->stepFrame(); }, 5},
    };
    for (const Step& step : steps) {
        step.act();
        dispatcher()->dispatchCustomEvent("ev");
        EXPECT_EQ(heard, step.expectedTotal) << step.what;
    }
    node->release();
    // The Director is running this scene by now and keeps it alive, so the pointer can still be
    // used below.
    second->release();
    EXPECT_EQ(dispatcher()->listenerCount("ev"), 1u);  // the scene still holds the node
    // The scene's child list holds the node's last reference, so emptying it ends the node and its
    // listener together.
    second->removeAllChildren();
    director->stepFrame();
    EXPECT_EQ(dispatcher()->listenerCount("ev"), 0u);  // destroyed with its node
}

TEST_F(EventDispatcherTest, OldSceneKeepsListeningUntilTheReplacementStep) {
    Director* director = Director::getInstance();
    Scene* old = runScene();
    int oldHeard = 0;
    dispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "first_ad_loaded", [&](EventCustom*) { ++oldHeard; }, old);
    // This only queues the new scene. The old one is still running and hears the next dispatch, so
    // the count rises to 1.
    director->replaceScene(Scene::create());
    dispatcher()->dispatchCustomEvent("first_ad_loaded");
    EXPECT_EQ(oldHeard, 1);
    // The step swaps the scenes and the old one goes, taking its listener with it. The pointer old
    // must not be used from here on.
    director->stepFrame();
    dispatcher()->dispatchCustomEvent("first_ad_loaded");
    EXPECT_EQ(oldHeard, 1);
    EXPECT_EQ(dispatcher()->listenerCount("first_ad_loaded"), 0u);
}

TEST_F(EventDispatcherTest, RemovalByNameByNodeAndByHandle) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    std::vector<std::string> order;
    dispatcher()->addCustomEventListener("updateHUDEvent", note(order, "fixed"), 10);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("updateHUDEvent", note(order, "graph"), parent);
    dispatcher()->addCustomEventListener("other", note(order, "other"), 1);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("other", note(order, "parent"), parent);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("other", note(order, "child"), child);
    EventListenerCustom* handle = dispatcher()->addCustomEventListener("other", note(order, "handle"), 2);

    // Removal by name ignores the kind of listener: the fixed one and the one on parent both go,
    // while parent's listener for the other event stays until the next call.
    dispatcher()->removeCustomEventListeners("updateHUDEvent");
    // Takes only the node's own listeners. The child's stays, because the subtree is not asked
    // for.
    dispatcher()->removeEventListenersForTarget(parent);
    dispatcher()->removeEventListener(handle);
    // A null handle is accepted and changes nothing.
    dispatcher()->removeEventListener(nullptr);
    dispatcher()->dispatchCustomEvent("updateHUDEvent");
    dispatcher()->dispatchCustomEvent("other");
    // Of the four listeners for "other", parent went with its node's removal and handle by its
    // pointer. The child is heard first, since scene-graph listeners come before positive fixed
    // priorities.
    EXPECT_EQ(order, (std::vector<std::string>{"child", "other"}));
    EXPECT_EQ(dispatcher()->totalListenerCount(), 2u);
}

// A node leaving takes its own listeners with it, however many came and went
// before, and no other node's.
TEST_F(EventDispatcherTest, ANodeLeavesNoListenerOfItsOwnBehind) {
    Scene* scene = runScene();
    Node* once = Node::create();
    Node* node = Node::create();
    Node* other = Node::create();
    scene->addChild(once);
    scene->addChild(node);
    scene->addChild(other);
    // Later counts are compared with this one, so listeners registered by something else do not
    // disturb the test.
    const size_t before = dispatcher()->totalListenerCount();
    std::vector<std::string> heard;
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("z", note(heard, "once"), once);
    // Before it leaves, the node loses one listener by handle and, just below, one by name. Its
    // later removal must then take exactly the two that are left, however the earlier ones went.
    dispatcher()->removeEventListener(
        dispatcher()->addCustomEventListenerWithSceneGraphPriority("z", note(heard, "gone by handle"), node));
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("y", note(heard, "gone by name"), node);
    dispatcher()->removeCustomEventListeners("y");
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("z", note(heard, "node"), node);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("z", note(heard, "node again"), node);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("z", note(heard, "other"), other);
    // The four are once, node, node again and other; the two removed on the way do not count.
    ASSERT_EQ(dispatcher()->totalListenerCount(), before + 4);

    // The scene held the last references.
    once->removeFromParent();
    node->removeFromParent();
    // Releases the references the pool still has from creation, so both nodes are really
    // destroyed. Three of the four listeners go with them and only the one on other remains.
    AutoreleasePool::drainAll();
    EXPECT_EQ(dispatcher()->totalListenerCount(), before + 1);
    dispatcher()->dispatchCustomEvent("z");
    EXPECT_EQ(heard, std::vector<std::string>{"other"});
}

TEST_F(EventDispatcherTest, NotificationCenterPostsToObserversInOrderAndDropsATargetsObservers) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    // The two integers serve only as distinct addresses that identify the targets; the test never
    // reads their values.
    int gamePlay = 0, other = 0;
    std::vector<std::string> order;
    centre->addObserver(&gamePlay, "gamePaused", [&](Ref*) { order.push_back("gamePlay"); });
    // Same target and same name as the line above, so this observer is not added and the first one
    // stays in force.
    centre->addObserver(&gamePlay, "gamePaused", [&](Ref*) { order.push_back("duplicate"); });
    centre->addObserver(&other, "gamePaused", [&](Ref*) {
        order.push_back("other");
        // Drops both of the gamePlay target's observers while the post is still running. Its label
        // is already in the record from this first post, so the second post reaches only the other
        // target.
        centre->removeAllObservers(&gamePlay);
    });
    centre->addObserver(&gamePlay, "gameResumed", [&](Ref*) { order.push_back("resumed"); });
    centre->postNotification("gamePaused");
    centre->postNotification("gamePaused");
    centre->postNotification("gameResumed");
    EXPECT_EQ(order, (std::vector<std::string>{"gamePlay", "other", "other"}));
    // The target's observer for this second name went in the same removal, so posting it above
    // left no "resumed" in the record.
    EXPECT_EQ(centre->observerCount("gameResumed"), 0u);
}

}  // namespace
