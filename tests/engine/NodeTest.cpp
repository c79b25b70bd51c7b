/*
 * Exercises the node tree: child order and lookup, adding and removing, timers and listeners,
 * inherited opacity and colour, and the geometry of boxes and coordinate conversion. Many results
 * depend on when the autorelease pool is drained, which happens at the end of Director::stepFrame,
 * so the tests step frames by hand and check before and after. Nodes come from create functions
 * that leave the first reference to the pool; a test that needs a node to outlast a drain outside
 * the tree retains it. Table-driven tests build a fresh small tree for each case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Integer.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class NodeTest : public kxtest::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }

    // The step makes the scene the running one, so nodes added to it afterwards enter at once.
    Scene* runScene() {
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame();
        return scene;
    }

    static Node* named(const std::string& name) {
        Node* node = Node::create();
        node->setName(name);
        return node;
    }

    // Turns a node list into names, so that a failed comparison prints something readable.
    static std::vector<std::string> names(const std::vector<Node*>& nodes) {
        std::vector<std::string> out;
        for (Node* n : nodes) out.push_back(n->getName());
        return out;
    }
};

// Counts destructions, to see exactly when a removed node goes.
struct Tracked : public Node {
    // The counter pointer is set before the node goes to the pool, because the destructor writes
    // through it without a null check. The counter must outlive the node.
    static Tracked* create(int* destroyed) {
        auto* node = new Tracked();
        node->init();
        node->_destroyed = destroyed;
        node->autorelease();
        return node;
    }
    ~Tracked() override { ++*_destroyed; }
    int* _destroyed = nullptr;
};

// Each case applies its operations in order and then checks two lists. The children are sorted by
// z, with equals in order of arrival: b and d, both at -1, come before c at 0 and a at 1. The draw
// order puts the parent P after the negative children and before those at zero or above.
TEST_F(NodeTest, ChildrenSortByZStablyAndDrawBelowThenNodeThenAbove) {
    struct Op {
        const char* name;
        int z;
        bool reorder;  // reorder an existing child instead of adding
    };
    struct Case {
        std::vector<Op> ops;
        std::vector<std::string> children;
        std::vector<std::string> drawOrder;
    } cases[] = {
        {{{"a", 0, false}, {"b", 0, false}, {"c", 0, false}}, {"a", "b", "c"}, {"P", "a", "b", "c"}},
        {{{"a", 1, false}, {"b", -1, false}, {"c", 0, false}, {"d", -1, false}},
         {"b", "d", "c", "a"},
         {"b", "d", "P", "c", "a"}},
        // A reordered child counts as added last among its equals.
        {{{"a", 0, false}, {"b", 0, false}, {"c", 0, false}, {"a", 0, true}}, {"b", "c", "a"}, {"P", "b", "c", "a"}},
        {{{"a", 5, false}, {"b", 0, false}, {"a", -2, true}}, {"a", "b"}, {"a", "P", "b"}},
        // The extreme values the screens use are ordinary values.
        {{{"alert", 0x7fffffff, false},
          {"overlay", 0x7ffffffe, false},
          {"bg", -2147483647, false},
          {"min", INT_MIN, false},
          {"zero", 0, false}},
         {"min", "bg", "zero", "overlay", "alert"},
         {"min", "bg", "P", "zero", "overlay", "alert"}},
    };
    for (const auto& c : cases) {
        Node* parent = named("P");
        for (const Op& op : c.ops) {
            if (op.reorder)
                parent->reorderChild(parent->getChildByName(op.name), op.z);
            else
                parent->addChild(named(op.name), op.z);
        }
        EXPECT_EQ(names(parent->getChildren()), c.children);
        std::vector<Node*> drawn;
        // The parent appears in its own list, which is how the split between children drawn below
        // and above it can be seen.
        parent->collectInDrawOrder(drawn);
        EXPECT_EQ(names(drawn), c.drawOrder);
    }
}

TEST_F(NodeTest, FindsChildrenByTagNameAndPathAndRemovesThem) {
    Node* root = named("root");
    Node* panel = named("panel");
    // An int as third argument sets the tag; a string there sets the name, and the tag then keeps
    // its default of -1.
    root->addChild(panel, 0, 7);
    panel->addChild(Node::create(), 1, "button");
    panel->addChild(Node::create(), 2, 999);
    root->addChild(Node::create(), 0, std::string("loader"));

    EXPECT_EQ(root->getChildByTag(7), panel);
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(root->getChildByTag(-1), root->getChildByName("loader"));  // default tag
    // A path goes down one level per part, and a part that matches nothing gives null instead of a
    // partial result.
    EXPECT_EQ(root->findByNamePath("panel/button"), panel->getChildByName("button"));
    EXPECT_EQ(root->findByNamePath("panel/missing"), nullptr);
    EXPECT_EQ(root->findByTagPath({7, 999}), panel->getChildByTag(999));
    EXPECT_EQ(root->getChildByName(""), nullptr);

    // Children are removed from the innermost outwards, while panel is still attached to root.
    panel->removeChildByTag(999);
    panel->removeChildByName("button");
    root->removeChildByName("loader");
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    panel->removeFromParent();
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RefusesToAddANodeTwiceOrBelowItself) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    Node* other = Node::create();
    // Three refused calls follow: a second parent, a loop in the tree, and a null child. Each logs
    // its own message and changes nothing, so b stays with a.
    other->addChild(b);
    b->addChild(a);
    a->addChild(nullptr);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(logs->hasLine("Assert failed: Node::addChild: the child already has a parent"));
    EXPECT_TRUE(logs->hasLine("Assert failed: Node::addChild: a node cannot be added below itself"));
    EXPECT_TRUE(logs->hasLine("Assert failed: Node::addChild: the child is null"));
}

TEST_F(NodeTest, ARemovedNodeLivesUntilTheEndOfTheFrameStep) {
    Scene* scene = runScene();
    int destroyed = 0;
    Tracked* screen = Tracked::create(&destroyed);
    scene->addChild(screen);
    director()->stepFrame();

    // A handler removes its own screen, then goes on touching it.
    bool touchedAfterRemoval = false;
    // With a delay of zero the closure runs in the next step. The screen pointer is captured by
    // value, the flag by reference.
    screen->scheduleOnce(
        [&, screen](float) {
            // The tree lets go of the screen here, but its last reference is given up at the
            // drain, so the calls below still reach a live object.
            screen->removeFromParent();
            screen->setPosition(10, 20);
            screen->addChild(Node::create());
            touchedAfterRemoval = screen->getParent() == nullptr && screen->getChildrenCount() == 1;
        },
        0.0f, "close");
    director()->stepFrame();
    EXPECT_TRUE(touchedAfterRemoval);
    EXPECT_EQ(destroyed, 1);  // released by the drain at the end of that same step

    // Between frames the removal waits for the next step's drain.
    Tracked* other = Tracked::create(&destroyed);
    scene->addChild(other);
    director()->stepFrame();
    // The drain before this gave back the creation reference and left the scene's. Removal passes
    // that one on to the pool, so the count still reads 1 and the node dies in the next step.
    scene->removeChild(other);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(other->getReferenceCount(), 1u);
    director()->stepFrame();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(NodeTest, RemovalCleanupStopsTimersButKeepsListenersAndARemovedSubtreeWorksWhenReAdded) {
    Scene* scene = runScene();
    Node* stack = Node::create();
    Node* child = Node::create();
    stack->addChild(child);
    scene->addChild(stack);
    // stack spends several steps outside the tree, and without this reference the first drain
    // would destroy it. The release at the end balances it.
    stack->retain();
    int ticks = 0, childTicks = 0, heard = 0;
    stack->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    child->schedule([&](float) { ++childTicks; }, 0.0f, "tick");
    // The listener is tied to child, not to the removed node itself, so the checks below cover the
    // whole subtree.
    director()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "ev", [&](EventCustom*) { ++heard; }, child);
    director()->stepFrame();
    EXPECT_EQ(ticks, 1);

    // Without clean-up: paused while out, running again when back.
    stack->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stack->isRunning());
    EXPECT_FALSE(child->isRunning());
    // Neither timer may run during these steps. The single step after re-adding then brings each
    // count from 1 to 2.
    director()->stepFrames(3);
    scene->addChild(stack);
    director()->stepFrame();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(childTicks, 2);

    // With clean-up: the subtree's timers end, its listener stays and works once re-added.
    stack->removeFromParentAndCleanup(true);
    EXPECT_FALSE(child->isScheduled("tick"));
    // child is out of the running tree, so its listener is still registered but is not called.
    director()->getEventDispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(heard, 0);
    director()->stepFrames(2);
    scene->addChild(stack);
    director()->getEventDispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(heard, 1);
    // Clean-up ended both timers for good, and just the child's is scheduled anew. That is why
    // ticks stays at 2 while childTicks reaches 3.
    child->schedule([&](float) { ++childTicks; }, 0.0f, "tick");
    director()->stepFrame();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(childTicks, 3);
    stack->release();
}

TEST_F(NodeTest, RemoveAllChildrenExitsAndDefersEachChild) {
    Scene* scene = runScene();
    int destroyed = 0;
    for (int i = 0; i < 3; ++i) scene->addChild(Tracked::create(&destroyed), i);
    director()->stepFrame();
    // Kept as a plain pointer and read after the removal, which works because destruction waits
    // for the drain in the next step.
    Node* first = scene->getChildren().front();
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(destroyed, 0);
    director()->stepFrame();
    EXPECT_EQ(destroyed, 3);
}

TEST_F(NodeTest, EnterAndExitHooksRunDownTheTreeEachTime) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::vector<std::string>* record = nullptr;
    struct Hooked : public Node {
        void onEnter() override {
            // The base call enters the children, so a child's entry is written before its
            // parent's.
            Node::onEnter();
            if (record) record->push_back(getName() + ":enter");
        }
        void onExit() override {
            // Written before the base call takes the children out, so on exit the parent comes
            // first.
            if (record) record->push_back(getName() + ":exit");
            Node::onExit();
        }
    };
    std::vector<std::string> calls;
    record = &calls;
    auto make = [](const std::string& name) {
        auto* n = new Hooked();
        n->init();
        n->setName(name);
        n->autorelease();
        return n;
    };
    Scene* scene = runScene();
    Node* parent = make("parent");
    parent->addChild(make("child"));
    parent->retain();
    scene->addChild(parent);
    EXPECT_TRUE(parent->getChildByName("child")->isRunning());
    parent->removeFromParentAndCleanup(false);
    scene->addChild(parent);
    // An override that calls the base first runs after its children entered, and exits before them.
    EXPECT_EQ(calls, (std::vector<std::string>{"child:enter", "parent:enter", "parent:exit", "child:exit",
                                               "child:enter", "parent:enter"}));
    parent->release();
    // The hooked nodes are still in the scene and will exit after calls is gone; the null check in
    // the hooks then keeps them from writing to it.
    record = nullptr;
}

TEST_F(NodeTest, AnEnterHookMayRebuildItsChildren) {
    struct Rebuilding : public Node {
        void onEnter() override {
            Node::onEnter();
            // Runs in the middle of the node's own entry, so the child list is changed while the
            // scene is still adding the node.
            removeAllChildren();
            for (int i = 0; i < 3; ++i) addChild(Node::create(), i);
        }
    };
    Scene* scene = runScene();
    auto* stage = new Rebuilding();
    stage->init();
    stage->autorelease();
    stage->addChild(Node::create());
    scene->addChild(stage);
    EXPECT_EQ(stage->getChildrenCount(), 3u);
    // The new children were added to a node already running, so they must have entered as well.
    for (Node* child : stage->getChildren()) EXPECT_TRUE(child->isRunning());
    // Drains the pool, so that the child thrown out in the hook is really destroyed within the
    // test.
    director()->stepFrame();
}

// A parent passes on its displayed value only if it cascades, and every level multiplies and
// divides by 255, rounding down. With both cascading, opacities 128, 128 and 255 give 128 * 128 /
// 255 = 64 for the parent and 255 * 64 / 255 = 64 for the child. If the parent does not cascade,
// the child shows its own values, even below a grandparent at opacity 0.
TEST_F(NodeTest, DisplayedOpacityAndColourCascadeFromParentsThatCascade) {
    struct Case {
        const char* what;
        bool grandCascade, parentCascade;
        uint8_t grandOpacity, parentOpacity, childOpacity;
        Color3B grandColor, parentColor, childColor;
        uint8_t displayedOpacity;
        Color3B displayedColor;
    } cases[] = {
        {"no cascade", false, false, 100, 128, 200, Color3B(10, 10, 10), Color3B::GRAY, Color3B::WHITE, 200,
         Color3B::WHITE},
        {"parent cascades", false, true, 100, 128, 200, Color3B(10, 10, 10), Color3B(128, 255, 0), Color3B::WHITE, 100,
         Color3B(128, 255, 0)},
        {"both cascade", true, true, 128, 128, 255, Color3B(128, 128, 128), Color3B(255, 128, 0),
         Color3B(255, 255, 255), 64, Color3B(128, 64, 0)},
        {"cascade stops at a parent that does not", true, false, 0, 128, 77, Color3B::BLACK, Color3B::RED,
         Color3B::GRAY, 77, Color3B::GRAY},
        {"rounding goes down", false, true, 255, 254, 254, Color3B::WHITE, Color3B(166, 166, 166),
         Color3B(166, 166, 166), 253, Color3B(108, 108, 108)},
    };
    for (const auto& c : cases) {
        Node* grand = Node::create();
        Node* parent = Node::create();
        Node* child = Node::create();
        grand->addChild(parent);
        parent->addChild(child);
        // Flags and values are set after the tree is joined, so each change has to travel down to
        // nodes already attached.
        grand->setCascadeOpacityEnabled(c.grandCascade);
        grand->setCascadeColorEnabled(c.grandCascade);
        parent->setCascadeOpacityEnabled(c.parentCascade);
        parent->setCascadeColorEnabled(c.parentCascade);
        grand->setOpacity(c.grandOpacity);
        parent->setOpacity(c.parentOpacity);
        child->setOpacity(c.childOpacity);
        grand->setColor(c.grandColor);
        parent->setColor(c.parentColor);
        child->setColor(c.childColor);
        EXPECT_EQ(child->getDisplayedOpacity(), c.displayedOpacity) << c.what;
        EXPECT_EQ(child->getDisplayedColor(), c.displayedColor) << c.what;
        // Cascading changes the displayed value alone; the child's own setting reads back as it
        // was given.
        EXPECT_EQ(child->getOpacity(), c.childOpacity) << c.what;
    }
}

TEST_F(NodeTest, VisibleWithAncestorsNeedsEveryAncestorVisible) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    EXPECT_TRUE(c->isVisibleWithAncestors());
    a->setVisible(false);
    // Hiding an ancestor leaves the node's own flag untouched, so the two queries differ here.
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isVisibleWithAncestors());
    a->setVisible(true);
    c->setVisible(false);
    EXPECT_FALSE(c->isVisibleWithAncestors());
    EXPECT_TRUE(b->isVisibleWithAncestors());
}

// Boxes are given in the parent's space and stay upright after a turn. Mirrored by -1.35, a width
// of 40 becomes 54 and the left edge 100 - 27 = 73, so the size never turns negative. A quarter
// turn of 40 x 20 about (100, 100) gives 20 x 40 starting at (90, 80).
TEST_F(NodeTest, BoundingBoxFollowsPositionAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Vec2 position, anchor;
        Size size;
        float scaleX, scaleY, rotation;
        // Moves the corner, not the anchor, to the position; scale and rotation still go about the
        // anchor. At the origin a 40 x 20 node then turns about (20, 10), and its box starts at
        // (10, -10).
        bool ignoreAnchor;
        Rect box;
    } cases[] = {
        {"plain node sits by its corner", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {10, 20, 100, 50}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {80, 90, 40, 20}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, false, {60, 70, 80, 60}},
        {"mirrored", {100, 100}, {0.5f, 0.5f}, {40, 20}, -1.35f, 1, 0, false, {73, 90, 54, 20}},
        {"quarter turn clockwise", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90, false, {90, 80, 20, 40}},
        {"anchor ignored for position", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {10, 20, 100, 50}},
        {"anchor ignored, turned about the centre", {0, 0}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90, true, {10, -10, 20, 40}},
        {"anchor far outside the content", {0, 0}, {0.5f, 5.5f}, {10, 10}, 1, 1, 0, false, {-5, -55, 10, 10}},
        {"half turn", {0, 0}, {0, 0}, {30, 10}, 1, 1, 180, false, {-30, -10, 30, 10}},
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const Rect box = n->getBoundingBox();
        // Compared with a tolerance because the rotation uses floating-point sines and cosines.
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3) << c.what;
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3) << c.what;
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3) << c.what;
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3) << c.what;
    }
}

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldSpaceThroughTheTree) {
    Layer* layer = Layer::create();  // no view: zero size, at its corner
    layer->setPosition(100, 200);
    Node* holder = Node::create();
    holder->setPosition(50, 50);
    holder->setScale(2.0f);
    holder->setRotation(90);
    Node* item = Node::create();
    item->setContentSize(Size(20, 10));
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setPosition(10, 0);
    layer->addChild(holder);
    holder->addChild(item);

    // item (0,0) -> holder (0,-5) -> scaled (0,-10) -> turned clockwise (-10,0) -> (40,50) -> world (140,250).
    EXPECT_TRUE(item->convertToWorldSpace(Vec2(0, 0)).fuzzyEquals(Vec2(140, 250), 1e-3f));
    // The AR calls measure from the anchor, not the corner. The item's anchor sits at its
    // position, so this is the point (10, 0) of holder.
    EXPECT_TRUE(item->convertToWorldSpaceAR(Vec2(0, 0)).fuzzyEquals(holder->convertToWorldSpace(Vec2(10, 0)), 1e-3f));
    // Going out and back must return the point, also for one outside the content such as (3, -7).
    for (const Vec2& p : {Vec2(0, 0), Vec2(3, -7), Vec2(20, 10)}) {
        EXPECT_TRUE(item->convertToNodeSpace(item->convertToWorldSpace(p)).fuzzyEquals(p, 1e-3f));
        EXPECT_TRUE(item->convertToNodeSpaceAR(item->convertToWorldSpaceAR(p)).fuzzyEquals(p, 1e-3f));
    }
    EXPECT_TRUE(Rect(0, 0, 20, 10).containsPoint(item->convertToNodeSpace(Vec2(140, 250))));
    // Undoing the tree takes (140, 280) to (-15, 0) in the item, left of its box; (140, 250) comes
    // back to its corner, which counts as inside.
    EXPECT_FALSE(Rect(0, 0, 20, 10).containsPoint(item->convertToNodeSpace(Vec2(140, 280))));
}

TEST_F(NodeTest, UserObjectIsRetainedAndUserDataIsNot) {
    Integer* value = Integer::create(5);
    int raw = 0;
    {
        Node* node = Node::create();
        node->setUserObject(value);
        node->setUserData(&raw);
        // One reference is the pool's from create, the other the node's.
        EXPECT_EQ(value->getReferenceCount(), 2u);
        EXPECT_EQ(node->getUserObject(), value);
        EXPECT_EQ(node->getUserData(), &raw);
        // Setting the same object again must not add a reference, or destroy the object in
        // between.
        node->setUserObject(value);
        EXPECT_EQ(value->getReferenceCount(), 2u);
    }
    // Raises the count to 3, so the object outlives the drain. The pool then gives up its own
    // reference and destroys the node, which gives up another, and 1 is left.
    value->retain();
    AutoreleasePool::drain();  // the node goes and gives its reference back
    EXPECT_EQ(value->getReferenceCount(), 1u);
    value->release();
}

TEST_F(NodeTest, PauseFreezesOneNodeAndEnterResumesIt) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int parentTicks = 0, childTicks = 0, heard = 0;
    parent->schedule([&](float) { ++parentTicks; }, 0.0f, "t");
    child->schedule([&](float) { ++childTicks; }, 0.0f, "t");
    director()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
        "ev", [&](EventCustom*) { ++heard; }, parent);
    // Stops the timers and listeners of this node alone; child goes on ticking.
    parent->pause();
    director()->stepFrames(2);
    director()->getEventDispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(parentTicks, 0);
    EXPECT_EQ(childTicks, 2);  // not recursive
    EXPECT_EQ(heard, 0);
    // The pause belongs to the node, not to its timers: with the old timer gone, a newly scheduled
    // one must still wait.
    parent->unscheduleAllCallbacks();
    parent->schedule([&](float) { ++parentTicks; }, 0.0f, "t2");
    director()->stepFrame();
    EXPECT_EQ(parentTicks, 0);  // still paused after unscheduling
    // From here the new timer runs and the listener hears events again; the event sent during the
    // pause is not delivered late, so heard is 1.
    parent->resume();
    director()->stepFrame();
    director()->getEventDispatcher()->dispatchCustomEvent("ev");
    EXPECT_EQ(parentTicks, 1);
    EXPECT_EQ(heard, 1);
}

}  // namespace
