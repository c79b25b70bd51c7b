// A blocking overlay keeps every touch from what lies beneath it only while
// it can be seen: hidden, or under a hidden parent, it takes no touch.
#include <functional>

#include <gtest/gtest.h>

#include "Classes/Screens/Info/KXRatingLayer.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Screens/ScreenFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Scene.h"
#include "support/InputHelpers.h"

namespace {

class HiddenOverlayTouchTest : public kxtest::ScreenFixture {};

TEST_F(HiddenOverlayTouchTest, AHiddenBlockingOverlayLetsTheTouchReachWhatLiesBeneath) {
    struct Case {
        const char* what;
        // Each overlay is built by calling this inside the loop, so it is made only when its own
        // pass begins, after the nodes of the pass before have left the scene.
        std::function<eng::Node*()> make;
    } cases[] = {
        {"a screen", [] { return kxtest::LayoutScreen::create("credits", ScreenContext()); }},
        {"an alert", [] { return KXAlertScreen::create("message", "title"); }},
        {"the loader", [] { return KXLoaderScreen::create(); }},
        {"the rating layer", [] { return KXRatingLayer::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Beneath: a node that claims every touch reaching it.
        eng::Node* beneath = eng::Node::create();
        // The order matters: this node sits at 0 and the overlay's holder at 1, so the overlay is
        // in front and is offered the touch first.
        scene()->addChild(beneath, 0);
        int reached = 0;
        eng::EventListenerTouch* listener = eng::EventListenerTouch::create();
        listener->onTouchBegan = [&reached](eng::Touch*, eng::Event*) {
            ++reached;
            return true;
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
        // The overlay hangs from a holder, not from the scene, so that the last step can hide the
        // parent while the overlay's own visible flag stays true.
        eng::Node* holder = eng::Node::create();
        scene()->addChild(holder, 1);
        eng::Node* overlay = c.make();
        ASSERT_NE(overlay, nullptr);
        holder->addChild(overlay);
        const eng::Vec2 middle(768.0f, 1024.0f);

        EXPECT_TRUE(kxtest::tapAt(middle));
        // The count runs on through the pass and is never reset: 0 while the overlay is shown, 1
        // after the tap with it hidden, 2 after the tap with its parent hidden.
        EXPECT_EQ(reached, 0) << "shown, it blocks";
        overlay->setVisible(false);
        kxtest::tapAt(middle);
        EXPECT_EQ(reached, 1) << "hidden";
        // Shown again first, so that the hidden parent is the only reason left for the overlay to
        // let the tap through.
        overlay->setVisible(true);
        holder->setVisible(false);
        kxtest::tapAt(middle);
        EXPECT_EQ(reached, 2) << "under a hidden parent";

        holder->removeFromParentAndCleanup(true);
        // The listener holds a reference to reached, a local of this pass, so the node it is tied
        // to must leave the scene before the pass ends.
        beneath->removeFromParentAndCleanup(true);
    }
}

}  // namespace
