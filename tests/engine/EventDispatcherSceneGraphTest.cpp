// Scene-graph listeners: their order by the draw order of their nodes, and
// pausing, resuming and removal by node.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Supplies the dispatcher, a running scene and a recording callback; the tests compare the
// recorded labels as whole vectors, so a missing, extra or misplaced call shows up alike.
class EventDispatcherSceneGraphTest : public kxtest::EngineTest {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // The frame step is what makes the queued scene the running one. Without it the scene-graph
    // listeners would stay silent, since they hear events only while their node is in the running
    // scene.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame();
        return scene;
    }

    // The callback refers to out but owns its copy of what. The vector must therefore outlive any
    // dispatch that can reach the listener, while a temporary label such as std::to_string(i) is
    // fine.
    std::function<void(EventCustom*)> note(std::vector<std::string>& out, const std::string& what) {
        return [&out, what](EventCustom*) { out.push_back(what); };
    }
};

// The order of scene-graph listeners is the reverse of the draw order that
// Node::collectInDrawOrder gives, through every kind of change of the graph:
// z changes, moves between parents (up and down the tree), a child removed
// and added back among equal-z siblings, subtrees taken off the scene.
TEST_F(EventDispatcherSceneGraphTest, SceneGraphOrderFollowsTheDrawOrderThroughRandomGraphChanges) {
    Scene* scene = runScene();
    // The seed is fixed so that a failing step comes up again on the next run with the same
    // standard library.
    std::mt19937 random(20240611u);
    // Gives an index from 0 to count - 1. The count must not be 0, because count - 1 would wrap
    // round to the largest size_t.
    auto pick = [&random](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    // Zero fills three of the seven slots, so siblings with equal z are frequent and the tie-break
    // by order of adding is exercised too.
    const int zs[] = {-2, -1, 0, 0, 0, 1, 2};
    std::vector<Node*> nodes;
    std::vector<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        Node* node = Node::create();
        // The test's own reference keeps the node alive during the steps in which it has no
        // parent.
        node->retain();
        // The empty check comes first, so pick never gets a count of 0 for the first node. Later
        // nodes go under the scene one time in five and otherwise under an earlier node, which
        // cannot form a cycle.
        Node* parent = nodes.empty() || pick(5) == 0 ? scene : nodes[pick(nodes.size())];
        parent->addChild(node, zs[pick(std::size(zs))]);
        nodes.push_back(node);
        // Nodes without listeners are left among them.
        if (i % 4 != 3)
            dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, std::to_string(i)), node);
    }
    // The walk starts at the node itself, so a node counts as under itself. That one test rules
    // out both adding a node to itself and adding it to its own descendant.
    auto isUnder = [](const Node* node, const Node* ancestor) {
        for (; node; node = node->getParent())
            if (node == ancestor) return true;
        return false;
    };
    // Reads the draw list backwards, topmost node first, and turns nodes into labels. A drawn node
    // that is not in nodes, such as the scene, gets index 40, and 40 % 4 is 0, so only the check
    // on found keeps it out. Detached nodes are not reached from the scene and so add no label.
    auto expected = [&] {
        std::vector<Node*> drawn;
        scene->collectInDrawOrder(drawn);
        std::vector<std::string> order;
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            auto found = std::find(nodes.begin(), nodes.end(), *it);
            const size_t index = static_cast<size_t>(found - nodes.begin());
            if (found != nodes.end() && index % 4 != 3) order.push_back(std::to_string(index));
        }
        return order;
    };
    for (int step = 0; step < 300; ++step) {
        Node* node = nodes[pick(nodes.size())];
        switch (pick(4)) {
            case 0:
                node->setLocalZOrder(zs[pick(std::size(zs))]);
                break;
            // The new parent may itself be off the scene, in which case the node's whole subtree
            // falls silent. A parent inside the node's own subtree is turned down before anything
            // is detached, so the step then changes nothing.
            case 1: {
                Node* parent = pick(4) == 0 ? static_cast<Node*>(scene) : nodes[pick(nodes.size())];
                if (isUnder(parent, node)) break;
                node->removeFromParentAndCleanup(false);
                parent->addChild(node, zs[pick(std::size(zs))]);
                break;
            }
            case 2:
                // With siblings x and y at z 0, drawn in that order, taking x off and adding it
                // back draws y, then x, so x is now heard before y. A node without a parent is
                // left as it is.
                if (Node* parent = node->getParent()) {
                    // Back under the same parent with the same z: it now counts as added last.
                    const int z = node->getLocalZOrder();
                    parent->removeChild(node, false);
                    parent->addChild(node, z);
                }
                break;
            default:
                // An attached node is taken off in one of three such picks, but a detached one is
                // put back whenever this case meets it, so the scene does not empty out. If the
                // chosen parent lies in the node's own subtree, the scene takes its place.
                if (node->getParent() && pick(3) == 0) {
                    node->removeFromParentAndCleanup(false);
                } else if (!node->getParent()) {
                    Node* parent = nodes[pick(nodes.size())];
                    (isUnder(parent, node) ? static_cast<Node*>(scene) : parent)->addChild(node);
                }
                break;
        }
        heard.clear();
        dispatcher()->dispatchCustomEvent("ev");
        // Checked after every single change, and the first mismatch ends the test, so the step
        // number points at the change that upset the order.
        ASSERT_EQ(heard, expected()) << "after step " << step;
    }
    // All nodes are unlinked while the test still holds them; only then does the second loop give
    // back the references taken at creation.
    for (Node* node : nodes) node->removeFromParentAndCleanup(false);
    for (Node* node : nodes) node->release();
}

// Pausing and resuming reach the listeners of the node (and, when asked, of
// its subtree) and no others, whatever listeners came, went or moved before.
TEST_F(EventDispatcherSceneGraphTest, PauseAndResumeReachTheTargetsOwnListenersOnly) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    Node* sibling = Node::create();
    scene->addChild(parent, 1);
    scene->addChild(sibling, 2);
    parent->addChild(child, 1);
    // At z -1 the grandchild is drawn beneath the child, so its listener comes after both of the
    // child's.
    child->addChild(grandchild, -1);
    std::vector<std::string> heard;
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "parent"), parent);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "child"), child);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "child again"), child);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "grandchild"), grandchild);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "sibling"), sibling);
    // One that was on the child and moved to the sibling.
    EventListenerCustom* moved =
        dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "moved"), child);
    // Removal may drop the dispatcher's reference, so the test holds one until the listener is
    // registered again on the sibling.
    moved->retain();
    dispatcher()->removeEventListener(moved);
    ASSERT_TRUE(dispatcher()->addEventListenerWithSceneGraphPriority(moved, sibling));
    moved->release();
    dispatcher()->addCustomEventListener("ev", note(heard, "fixed"), 1);

    using Heard = std::vector<std::string>;
    struct Step {
        const char* what;
        std::function<void()> act;
        Heard expected;
    };
    const Heard everyone = {"sibling", "moved", "child", "child again", "grandchild", "parent", "fixed"};
    // The steps build on one another: each starts from the pauses the earlier ones left. Resuming
    // the child's subtree, for example, leaves the parent silent, and resuming the scene's subtree
    // also undoes the pauses made through Node::pause. The fixed listener has no node, so no pause
    // reaches it.
    const Step steps[] = {
        {"nothing paused", [] {}, everyone},
        {"the parent alone",
         [&] { dispatcher()->pauseEventListenersForTarget(parent); },
         {"sibling", "moved", "child", "child again", "grandchild", "fixed"}},
        {"the parent's subtree",
         [&] { dispatcher()->pauseEventListenersForTarget(parent, true); },
         {"sibling", "moved", "fixed"}},
        {"the child's subtree resumed",
         [&] { dispatcher()->resumeEventListenersForTarget(child, true); },
         {"sibling", "moved", "child", "child again", "grandchild", "fixed"}},
        {"the grandchild paused by its node",
         [&] { grandchild->pause(); },
         {"sibling", "moved", "child", "child again", "fixed"}},
        {"the child paused: the moved listener is the sibling's now",
         [&] { dispatcher()->pauseEventListenersForTarget(child); },
         {"sibling", "moved", "fixed"}},
        {"the sibling paused", [&] { sibling->pause(); }, {"fixed"}},
        {"the whole scene resumed", [&] { dispatcher()->resumeEventListenersForTarget(scene, true); }, everyone},
        {"the child's listeners removed",
         [&] { dispatcher()->removeEventListenersForTarget(child); },
         {"sibling", "moved", "grandchild", "parent", "fixed"}},
        {"the parent's subtree paused again",
         [&] { dispatcher()->pauseEventListenersForTarget(parent, true); },
         {"sibling", "moved", "fixed"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        heard.clear();
        dispatcher()->dispatchCustomEvent("ev");
        EXPECT_EQ(heard, step.expected);
    }
    // Seven listeners were registered and the child's two were removed. The parent's and the
    // grandchild's are paused at this point but still count.
    EXPECT_EQ(dispatcher()->totalListenerCount(), 5u);
}

// A listener may take another node's listeners away, or destroy that node,
// before their turn: they are not called, and the rest go on in order.
TEST_F(EventDispatcherSceneGraphTest, ANodesListenersRemovedOrDestroyedDuringADispatchAreSkipped) {
    Scene* scene = runScene();
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* bottom = Node::create();
    // Rising z values give the calling order top, middle, bottom, so the top listener acts while
    // the other two are still waiting for their turn.
    scene->addChild(bottom, 1);
    scene->addChild(middle, 2);
    scene->addChild(top, 3);
    std::vector<std::string> heard;
    dispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "ev",
        [&](EventCustom*) {
            heard.push_back("top");
            dispatcher()->removeEventListenersForTarget(middle);
            bottom->removeFromParent();
            AutoreleasePool::drain();  // the bottom node goes now, with its listeners
        },
        top);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "middle"), middle);
    dispatcher()->addCustomEventListenerWithSceneGraphPriority("ev", note(heard, "bottom"), bottom);
    dispatcher()->addCustomEventListener("ev", note(heard, "fixed"), 1);
    // Drops the references the pool holds from creation, leaving the scene as the nodes' owner.
    // Only then can removing the bottom node inside the callback really destroy it. Draining
    // before the nodes were added would have destroyed them too early.
    AutoreleasePool::drain();
    dispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(heard, (std::vector<std::string>{"top", "fixed"}));
    // The top and fixed listeners remain. The other two are gone from the dispatcher, not merely
    // passed over in this dispatch.
    EXPECT_EQ(dispatcher()->listenerCount("ev"), 2u);
}

}  // namespace
