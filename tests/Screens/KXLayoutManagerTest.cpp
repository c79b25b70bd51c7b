/*
 * Checks how KXLayoutManager turns layout elements written as JSON into nodes, labels and buttons,
 * and how it then places and moves them. A test parses an element, has the manager build something
 * from it and, where placement matters, puts the result under a parent and calls startTransitionIn
 * or startTransitionOut. The size passed to those calls is the reference for the position
 * fractions, and a zero size leaves the choice of reference to the manager. Timed moves are
 * followed by stepping the clock, so the steps depend on the delays and durations written in the
 * elements.
 */
#include "Classes/Screens/KXLayoutManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/ScreenFixture.h"
#include "engine/AudioEngine.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MoveTo.h"
#include "engine/Scene.h"

namespace {

class KXLayoutManagerTest : public kxtest::ScreenFixture {
protected:
    KXLayoutManager* layout() { return KXLayoutManager::getInstance(); }
    // Read at the time of the call and not stored, because a test may switch the orientation and
    // its expected position must use the size in force at that moment.
    eng::Size layoutSize() { return ScreenState::getInstance()->getVisibleSizeForLayoutManager(); }
    // An element as the document gives it, from JSON text.
    static eng::Dictionary* element(const std::string& json) { return convertJsonStringToDictionary(json); }
    // A placeholder built from the element and put on the scene.
    eng::Node* placed(const std::string& json, eng::Node* parent = nullptr) {
        // The node is built before it has a parent. A test that checks a position therefore calls
        // startTransitionIn afterwards, when the parent that may serve as the reference is known.
        eng::Node* node = layout()->createPlaceHolderNode(element(json));
        (parent ? parent : scene())->addChild(node);
        return node;
    }
};

// Each landscape value differs from its portrait counterpart, so an element placed with the wrong
// set, or with a mixture of both, fails the comparison.
constexpr const char* kBothOrientations = R"({"name": "panel", "type": "placeholder_node",
    "position": {"x": 0.25, "y": 0.75, "anchor_x": 0, "anchor_y": 1,
                 "landscape_x": 0.6, "landscape_y": 0.2, "landscape_anchor_x": 1, "landscape_anchor_y": 0}})";

TEST_F(KXLayoutManagerTest, PlacesByFractionOfTheLayoutSizeInEitherOrientation) {
    struct Case {
        bool landscape;
        float fx, fy, ax, ay;
    } cases[] = {{false, 0.25f, 0.75f, 0.0f, 1.0f}, {true, 0.6f, 0.2f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        // Set before the element is built and before the size is read, so that the node and its
        // expected position belong to the same orientation.
        ScreenState::getInstance()->setIsLandscape(c.landscape);
        eng::Node* node = placed(kBothOrientations);
        layout()->startTransitionIn(node, false, eng::Size(0, 0));
        const eng::Size size = layoutSize();
        EXPECT_FLOAT_EQ(node->getPositionX(), size.width * c.fx) << c.landscape;
        EXPECT_FLOAT_EQ(node->getPositionY(), size.height * c.fy) << c.landscape;
        EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(c.ax, c.ay)) << c.landscape;

        // Under the safe-area layer the fractions are of that layer; with a
        // reference size, of the reference.
        eng::LayerColor* safe = eng::LayerColor::create(eng::Color4B(255, 0, 0, 0), 400, 300);
        safe->setName("safe_area_layer");
        scene()->addChild(safe);
        eng::Node* inSafe = placed(kBothOrientations, safe);
        layout()->startTransitionIn(inSafe, false, eng::Size(0, 0));
        // In portrait this is 0.25 of 400 and 0.75 of 300, so (100, 225); in landscape it is 0.6
        // and 0.2, so (240, 60).
        EXPECT_FLOAT_EQ(inSafe->getPositionX(), 400 * c.fx);
        EXPECT_FLOAT_EQ(inSafe->getPositionY(), 300 * c.fy);
        // The same node is placed again without being rebuilt. The size given here outranks the
        // parent layer: in portrait the node goes from (100, 225) to (25, 7.5).
        layout()->startTransitionIn(inSafe, false, eng::Size(100, 10));
        EXPECT_FLOAT_EQ(inSafe->getPositionX(), 100 * c.fx);
        EXPECT_FLOAT_EQ(inSafe->getPositionY(), 10 * c.fy);
    }
}

// The transition point and the resting place share their y, so x alone tells how far the move has
// come: 0 at the start and half the layout width at the end. The second argument of
// startTransitionIn tells an ordinary entry from one caused by a rotation.
TEST_F(KXLayoutManagerTest, AnEntryStartsFromItsTransitionPointAfterItsDelayAndLastsHalfASecondOnRotation) {
    eng::Node* node = placed(R"({"name": "title", "type": "placeholder_node",
        "position": {"x": 0.5, "y": 0.5, "anchor_x": 0.5, "anchor_y": 0.5},
        "tran_in": {"x": 0, "y": 0.5, "delay": 0.5, "duration": 2, "easing": "Quad.easeOut"}})");
    const eng::Size size = layoutSize();
    layout()->startTransitionIn(node, false, eng::Size(0, 0));
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    stepSeconds(0.5);
    // Half a second ends right on the edge of the delay, so a movement of up to one percent of the
    // width is tolerated here.
    EXPECT_NEAR(node->getPositionX(), 0.0f, size.width * 0.01f) << "still waiting";
    // Together with the first step this makes 2.6 seconds, just past the 0.5 of delay and 2 of
    // duration.
    stepSeconds(2.1);
    EXPECT_FLOAT_EQ(node->getPositionX(), size.width * 0.5f);

    // On an orientation change the move keeps its start and lasts 0.5 s.
    node->setPositionX(0.0f);
    layout()->startTransitionIn(node, true, eng::Size(0, 0));
    // The delay still counts on a rotation: 0.5 of waiting and 0.5 of moving end at 1.0, before
    // this step does. With the element's own duration of 2 the node would still be on its way at
    // 1.1.
    stepSeconds(1.1);
    EXPECT_FLOAT_EQ(node->getPositionX(), size.width * 0.5f);
}

// The bounce and back shares follow from the usual formulas. Bounce out at 0.4 lies in the second
// arc: 7.5625 * (0.4 - 1.5 / 2.75)^2 + 0.75 = 0.91. The two plain Quad names move at the linear
// share of 0.4, not at the 0.64 or 0.16 that quadratic curves would give.
TEST_F(KXLayoutManagerTest, TheFiveEasingNamesGiveTheirCurvesAndAnyOtherNameIsLinear) {
    // The eased share of the way at 0.4 of the duration.
    struct Case {
        const char* easing;
        float share;
    } cases[] = {
        {"Quad.easeOut", 0.4f},
        {"Quad.EaseIn", 0.4f},
        {"Quad.ElasticEaseIn", -0.012641f},
        {"Quad.EaseBackInOut", 0.08993f},
        {"Quad.EaseBounceOut", 0.91f},
        {"Quad.easeout", 0.4f},
        {nullptr, 0.4f},
    };
    for (const Case& c : cases) {
        eng::Node* node = eng::Node::create();
        scene()->addChild(node);
        eng::ActionInterval* eased = layout()->getEaseType(c.easing ? eng::String::create(c.easing) : nullptr,
                                                           eng::MoveTo::create(1.0f, eng::Vec2(1000, 0)));
        // Running the action gives it its target and start position, which update needs. After
        // that the progress is set by hand and no clock is involved.
        node->runAction(eased);
        eased->update(0.4f);
        // The way is 1000 long and starts at 0, so x is the share times 1000; the tolerance of 0.5
        // is a share of 0.0005. A negative share means the node first backs away from its goal.
        EXPECT_NEAR(node->getPositionX(), 1000 * c.share, 0.5f) << (c.easing ? c.easing : "no easing");
        node->removeFromParent();
    }
}

// Apart from their names the two elements differ in "tran_out" alone, so that key decides between
// hiding at once and moving away while still visible.
TEST_F(KXLayoutManagerTest, AnExitWithoutTransitionHidesAtOnceAndOneWithItMovesAfterItsDelay) {
    eng::Node* hidden = placed(R"({"name": "a", "type": "placeholder_node",
        "position": {"x": 0.5, "y": 0.5, "anchor_x": 0.5, "anchor_y": 0.5}})");
    eng::Node* moving = placed(R"({"name": "b", "type": "placeholder_node",
        "position": {"x": 0.5, "y": 0.5, "anchor_x": 0.5, "anchor_y": 0.5},
        "tran_out": {"x": 1.5, "y": 0.5, "delay": 0.5, "duration": 0.5}})");
    for (eng::Node* node : {hidden, moving}) layout()->startTransitionIn(node, false, eng::Size(0, 0));
    const float start = moving->getPositionX();
    for (eng::Node* node : {hidden, moving}) layout()->startTransitionOut(node, eng::Size(0, 0));
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(moving->isVisible());
    stepSeconds(0.4);
    // Still inside the 0.5 seconds of delay, so the position must be exactly the one the exit
    // began from.
    EXPECT_FLOAT_EQ(moving->getPositionX(), start);
    stepSeconds(0.7);
    const eng::Vec2 origin = ScreenState::getInstance()->getVisibleOrigin();
    // By now 1.1 seconds have passed, more than delay and duration together. The exit point is
    // counted from the visible origin, and a fraction of 1.5 lies half a layout width beyond the
    // right edge.
    EXPECT_FLOAT_EQ(moving->getPositionX(), origin.x + layoutSize().width * 1.5f);
}

// The element's name is the key into the copy data, and the text found there wins over the text
// argument. The size argument is a default that a known "font_size" replaces, here 42 by 72, and
// without "font_color" the label is black. FF8000 splits into FF, 80 and 00, which gives 255, 128
// and 0.
TEST_F(KXLayoutManagerTest, ALabelShowsTheCopyTextOfItsNameInTheFontTheLayoutAsksFor) {
    const std::string copy = KXCommonController::getInstance()->getTextFromCopyData("internet_not_available_title");
    ASSERT_EQ(copy, "No Connection");
    struct Case {
        const char* json;
        std::string text;
        float points;
        eng::Color3B colour;
    } cases[] = {
        {R"({"name": "internet_not_available_title", "type": "label"})", copy, 42, eng::Color3B(0, 0, 0)},
        // A title size shows the text in upper case; a colour is read as hex.
        {R"({"name": "internet_not_available_title", "type": "label", "font_size": "size_title1",
             "font_color": "FF8000"})",
         "NO CONNECTION", 72, eng::Color3B(255, 128, 0)},
        // A size outside the table keeps the one asked for.
        {R"({"name": "internet_not_available_title", "type": "label", "font_size": "size_huge"})", copy, 42,
         eng::Color3B(0, 0, 0)},
    };
    for (const Case& c : cases) {
        eng::Dictionary* labelElement = element(c.json);
        eng::Label* label = layout()->createLabelTTF(labelElement, FONT_SIZE_BODY, FONT_STYLE_0, "ignored");
        ASSERT_NE(label, nullptr) << c.json;
        EXPECT_EQ(label->getString(), c.text) << c.json;
        EXPECT_EQ(label->getName(), c.text) << "a label is named by its own text";
        EXPECT_FLOAT_EQ(label->getFontSize(), c.points) << c.json;
        EXPECT_EQ(label->getColor(), c.colour) << c.json;
        EXPECT_EQ(label->getUserObject(), labelElement);
        EXPECT_EQ(label->getFontFile(), "Helvetica-Bold.otf");
    }
    // Without an element the label shows the given text.
    eng::Label* plain = layout()->createLabelTTF(nullptr, FONT_SIZE_BODY, FONT_STYLE_0, "Tip");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getString(), "Tip");
    EXPECT_EQ(plain->getUserObject(), nullptr);
}

// A "width" of up to 1 in these cases is a fraction of the reference and a larger one is a width
// in points: 0.5 of 1000 wraps at 500, 1 of 800 at 800, while 300 stays 300. A zero reference
// falls back to the layout size.
TEST_F(KXLayoutManagerTest, ALabelGivenAWidthWrapsInsideItsReferenceWithCentredLines) {
    // "Enjoying the game? Please take a moment to rate it." is 51 code points:
    // 1285 points wide on one line at 42 points with the kerning of -1.
    const std::string copy = KXCommonController::getInstance()->getTextFromCopyData("ratings_prompt_message");
    ASSERT_EQ(copy.size(), 51u);
    struct Case {
        const char* width;  // the element's "width", or none
        eng::Size reference;
        float wrapped;  // 0: one line
    } cases[] = {
        {"0.5", eng::Size(1000, 400), 500}, {"1", eng::Size(800, 400), 800},
        {"300", eng::Size(1000, 400), 300}, {"0.5", eng::Size(0, 0), 0.5f * layoutSize().width},
        {nullptr, eng::Size(1000, 400), 0},
    };
    for (const Case& c : cases) {
        std::string json = R"({"name": "ratings_prompt_message", "type": "label",
            "position": {"x": 0.5, "y": 0.5, "anchor_x": 0.5, "anchor_y": 0.5}})";
        // Goes in just before the closing brace, so the new key joins the outer object and not
        // "position".
        if (c.width) json.insert(json.size() - 1, std::string(R"(, "width": )") + c.width);
        SCOPED_TRACE(json);
        eng::Label* label = layout()->createLabelTTF(element(json), FONT_SIZE_BODY, FONT_STYLE_0, "");
        ASSERT_NE(label, nullptr);
        scene()->addChild(label);
        // Creation is not told the reference size, so a fractional width can be resolved no
        // earlier than here.
        layout()->startTransitionIn(label, false, c.reference);
        if (c.wrapped == 0) {
            EXPECT_EQ(label->getLines().size(), 1u);
            EXPECT_GT(label->getContentSize().width, 1000);
            continue;
        }
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.wrapped);
        EXPECT_GT(label->getLines().size(), 1u);
        // The content width is the wrapping width itself, however short the lines are, so the
        // lines are measured one by one to show that none sticks out.
        for (const std::string& line : label->getLines()) EXPECT_LE(label->lineWidth(line), c.wrapped);
        EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
        EXPECT_EQ(label->getString(), copy) << "the text itself is unchanged";
    }
}

// The menu is a wrapper placed at the origin; the item found inside it by kMenuItemName carries
// the element as its user object and the target screen's name as plain characters in its user
// data.
TEST_F(KXLayoutManagerTest, AMenuButtonIsAPressScaledItemThatCarriesItsTargetAndPlaysItsSound) {
    eng::Dictionary* button = element(R"({"name": "BTN_Close", "type": "button", "sound": "button_close",
        "button_response_screen": "close_screen"})");
    int presses = 0;
    eng::Menu* menu = layout()->createMenuButton(button, [&presses](eng::Ref*) { ++presses; });
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getName(), "BTN_Close");
    EXPECT_EQ(menu->getPosition(), eng::Vec2(0, 0));
    auto* item = dynamic_cast<KXMenuItemSprite*>(menu->getChildByName(KXLayoutManager::kMenuItemName));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getUserObject(), button);
    ASSERT_NE(item->getUserData(), nullptr);
    EXPECT_STREQ(static_cast<const char*>(item->getUserData()), "close_screen");
    item->selected();
    EXPECT_FLOAT_EQ(item->getScale(), 0.9f);
    item->unselected();
    // Cleared right before the press, so that the single effect counted below can come from
    // activate alone. The file name is the element's "sound" with ".wav" added.
    eng::AudioEngine::getInstance()->clearRecords();
    item->activate();
    EXPECT_EQ(presses, 1);
    auto plays = eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "button_close.wav");

    // Both arguments are required: a missing callback or a missing element yields null, so callers
    // have to check the result.
    EXPECT_EQ(layout()->createMenuButton(button, nullptr), nullptr);
    EXPECT_EQ(layout()->createMenuButton(nullptr, [](eng::Ref*) {}), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid argument passed to KXLayoutManager::createMenuButton"));
}

// The button carries element and target in the same way as a menu item, but directly, with no menu
// around it. The disabled picture is a child that exists only if the element names one, and
// turning the button off must leave it visible.
TEST_F(KXLayoutManagerTest, ASpriteButtonShowsItsPictureCarriesItsTargetAndKnowsItsDisabledPicture) {
    eng::Dictionary* withAll = element(R"({"name": "BTN_Buy", "type": "sprite_button", "asset_image": "HUD_cash",
        "disabled_image": "HUD_cash", "button_response_screen": "dollar_purchase_screen"})");
    int presses = 0;
    SpriteButton* button = layout()->createSpriteButton(withAll, [&presses](eng::Ref*) { ++presses; });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "BTN_Buy");
    EXPECT_EQ(button->getUserObject(), withAll);
    ASSERT_NE(button->getUserData(), nullptr);
    EXPECT_STREQ(static_cast<const char*>(button->getUserData()), "dollar_purchase_screen");
    eng::Node* disabled = button->getChildByName("disabled_imgSp");
    ASSERT_NE(disabled, nullptr);
    button->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());

    // Without "asset_image" the picture is the element's name; an unknown picture makes no button.
    eng::Dictionary* named = element(R"({"name": "HUD_cash", "type": "sprite_button"})");
    SpriteButton* plain = layout()->createSpriteButton(named, [](eng::Ref*) {});
    ASSERT_NE(plain, nullptr);
    // Without "button_response_screen" the user data stays null, so code that reads a target from
    // it must test it first.
    EXPECT_EQ(plain->getUserData(), nullptr);
    EXPECT_EQ(plain->getChildByName("disabled_imgSp"), nullptr);
    EXPECT_EQ(layout()->createSpriteButton(element(R"({"name": "No_Such_Picture", "type": "sprite_button"})"),
                                           [](eng::Ref*) {}),
              nullptr);
    EXPECT_EQ(layout()->createSpriteButton(nullptr, [](eng::Ref*) {}), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid argument passed to KXLayoutManager::createSpriteButton"));
}

}  // namespace
