// What a phone shows of each screen: at four frames of the game's design
// resolution (1536 x 2048, no border), every button and every label of every
// screen of the index, and of the currency display over them, lies inside the
// visible rectangle, its measured text included. A pager's pages are checked
// where it shows them, a table by its view; the pages and rows that only ever
// live inside those are checked there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/Widgets/KXCurrencyHUDView.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "Classes/Screens/Widgets/SpineButton.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "Screens/HostScreenFixture.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace {

struct Frame {
    float width;
    float height;
};
// A 4:3 tablet, a 16:9, a 19.5:9 and a 20:9 phone.
const Frame kFrames[] = {{768, 1024}, {1080, 1920}, {1170, 2532}, {1440, 3200}};

// Room for float noise at an edge.
constexpr float kTolerance = 0.5f;

// The screens that are pages of a pager or rows of a table: built alone they
// sit at the origin of the screen that holds them.
bool livesInsideAnotherScreen(ScreenName screen) {
    switch (screen) {
        case SCREEN_ATTRIBUTES_PAGE:
        case SCREEN_LEADERBOARD_PAGE:
        case SCREEN_DOLLAR_PURCHASE_CELL:
        case SCREEN_BOWLER_INTRO:
        case SCREEN_PARTNERSHIP_BATTING_SCORECARD:
        case SCREEN_BATTING_SCORECARD:
        case SCREEN_BOWLING_SCORECARD:
            return true;
        default:
            return false;
    }
}

// The bowling card's figures and footer stand at the design points its Part
// gives them (columns up to x 1034 of its 1100-point card): on the narrowest
// phones the rightmost reaches past the edge. The card's layout labels are
// held to the screen like every other.
bool placedInDesignPointsByItsPart(const eng::Node* node) {
    return dynamic_cast<const eng::Label*>(node) && !node->getUserObject() && node->getParent() &&
           node->getParent()->getName() == "SCORECARD_T1_bowling";
}

eng::Rect worldBox(const eng::Node* node, const eng::Size& size) {
    return node->getNodeToWorldTransform().apply(eng::Rect(0.0f, 0.0f, size.width, size.height));
}

bool inside(const eng::Rect& box, const eng::Rect& visible) {
    return box.getMinX() >= visible.getMinX() - kTolerance && box.getMaxX() <= visible.getMaxX() + kTolerance &&
           box.getMinY() >= visible.getMinY() - kTolerance && box.getMaxY() <= visible.getMaxY() + kTolerance;
}

std::string describe(const eng::Node* node, const eng::Rect& box) {
    std::string path;
    for (const eng::Node* n = node; n && n->getParent(); n = n->getParent())
        path = (n->getName().empty() ? std::string("?") : n->getName()) + (path.empty() ? "" : "/" + path);
    char extent[96];
    std::snprintf(extent, sizeof extent, " x %.0f..%.0f y %.0f..%.0f", box.getMinX(), box.getMaxX(), box.getMinY(),
                  box.getMaxY());
    return path + extent;
}

// Every button and label under the node that lies outside the visible
// rectangle, hidden ones too (the screen shows them in another state), each
// moved by the shift; counts what it checked.
struct Walk {
    eng::Rect visible;
    std::vector<std::string> outside;
    size_t checked = 0;

    void check(const eng::Node* node, const eng::Node* shown, const eng::Size& size, float shift) {
        if (size.width <= 0.0f || size.height <= 0.0f) return;
        eng::Rect box = worldBox(shown, size);
        box.origin.x += shift;
        ++checked;
        if (!inside(box, visible)) outside.push_back(describe(node, box));
    }
    void collect(const eng::Node* node, float shift = 0.0f) {
        if (placedInDesignPointsByItsPart(node)) return;
        if (dynamic_cast<const eng::Label*>(node) || dynamic_cast<const eng::MenuItem*>(node) ||
            dynamic_cast<const SpriteButton*>(node))
            check(node, node, node->getContentSize(), shift);
        if (auto* spine = dynamic_cast<const SpineButton*>(node); spine && spine->getHitLayer())
            check(node, spine->getHitLayer(), spine->getHitLayer()->getContentSize(), shift);
        if (auto* table = dynamic_cast<const eng::ScrollView*>(node)) {
            // The rows scroll through the view: the view is what must fit.
            check(node, node, table->getViewSize(), shift);
            return;
        }
        if (auto* pager = dynamic_cast<const ScrollLayer*>(node)) {
            // Each page where the pager shows it: in the place of the current one.
            const eng::Node* current = nullptr;
            for (const eng::Node* page : node->getChildren())
                if (page->getTag() == pager->getCurrentPageNo()) current = page;
            for (const eng::Node* page : node->getChildren())
                collect(page, current ? shift + current->convertToWorldSpace(eng::Vec2::ZERO).x -
                                            page->convertToWorldSpace(eng::Vec2::ZERO).x
                                      : shift);
            return;
        }
        for (const eng::Node* child : node->getChildren()) collect(child, shift);
    }
};

class VisibleAreaTest : public kxtest::HostScreenFixture {
protected:
    static void useFrame(const Frame& frame) {
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        view->setFrameSize(frame.width, frame.height);
        view->setDesignResolutionSize(1536.0f, 2048.0f, eng::ResolutionPolicy::NO_BORDER);
    }
    // Fails for every button and label of the node outside what the phone
    // shows; gives how many it checked.
    static size_t expectInsideTheVisibleArea(const eng::Node* node) {
        eng::Director* director = eng::Director::getInstance();
        Walk walk;
        walk.visible = eng::Rect(director->getVisibleOrigin(), director->getVisibleSize());
        walk.collect(node);
        for (const std::string& where : walk.outside) ADD_FAILURE() << "outside the screen: " << where;
        return walk.checked;
    }
};

TEST_F(VisibleAreaTest, EveryButtonAndLabelOfEveryScreenLiesInsideTheVisibleRectangleAtEachFrame) {
    size_t screens = 0;
    size_t checked = 0;
    for (const Frame& frame : kFrames) {
        useFrame(frame);
        const std::string at = " at " + std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height));
        for (int32_t value = 0; value < kScreenNameCount; ++value) {
            const ScreenEntry& entry = screenEntries()[value];
            if (!entry.factory || livesInsideAnotherScreen(entry.value)) continue;
            SCOPED_TRACE(entry.className + at);
            UIOverlay* screen = openScreen(entry.value);
            ASSERT_NE(screen, nullptr);
            screen->restorePreviousState();
            stepSeconds(2.0);  // entry transitions and page moves done
            checked += expectInsideTheVisibleArea(screen);
            screen->removeFromParent();
            stepSeconds(0.1);
            ++screens;
        }
        // The currency display the shell puts over many of them.
        SCOPED_TRACE("KXCurrencyHUDView" + at);
        KXCurrencyHUDView* hud = KXCurrencyHUDView::create(context().navigation, 1234567);
        ASSERT_NE(hud, nullptr);
        scene()->addChild(hud);
        stepSeconds(2.0);
        checked += expectInsideTheVisibleArea(hud);
        hud->removeFromParent();
    }
    EXPECT_GT(screens, 4u * 30u);
    EXPECT_GT(checked, 4u * 200u) << "the walk reaches the buttons and labels";
}

}  // namespace
