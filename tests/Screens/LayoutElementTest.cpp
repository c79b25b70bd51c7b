/*
 * Checks that what is read from a layout element is reused while the element stays the same and
 * read anew once it changes. Both tests build colour layers from one small JSON element through
 * the layout manager, start their transition in, and compare the size, position, anchor or name of
 * the node. One test changes a fresh element in a different way for each case between two builds.
 * The other repeats builds and transitions without a change and counts the readings made.
 */
#include "Classes/Screens/LayoutElement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace {

class LayoutElementTest : public kxtest::ScreenFixture {
protected:
    KXLayoutManager* layout() { return KXLayoutManager::getInstance(); }
    eng::Size layoutSize() { return ScreenState::getInstance()->getVisibleSizeForLayoutManager(); }
    // A colour layer built from the element and placed as a screen would place it.
    eng::LayerColor* built(eng::Dictionary* element) {
        eng::LayerColor* layer = layout()->createLayerColor(element);
        scene()->addChild(layer);
        // Position and anchor are checked only after this call, so a test that skipped it would be
        // looking at a layer not yet placed.
        layout()->startTransitionIn(layer, false, eng::Size(0, 0));
        return layer;
    }
};

// Position is a share of the layout size, so x 0.25 on a width of 400 is 100, while width and
// height are plain sizes. The anchor's two values differ, so swapped axes would show.
constexpr const char* kPanel = R"({"name": "panel", "type": "layer_color", "width": 300, "height": 200,
    "position": {"x": 0.25, "y": 0.5, "anchor_x": 0, "anchor_y": 1}})";

// Hands out the text object held by the dictionary itself, so setText on it alters the element
// without any call on the dictionary.
eng::String* textAt(eng::Dictionary* dict, const char* key) { return dict->get<eng::String>(key); }

// A reading kept with an element must never outlive what it read: whatever
// changes, the next node built from the element shows the element as it is.
TEST_F(LayoutElementTest, ANodeBuiltAfterAChangeShowsTheElementAsItIsNow) {
    struct Case {
        const char* what;
        std::function<void(eng::Dictionary*)> change;
        std::function<void(eng::LayerColor*, const eng::Size&)> check;
    };
    // The changes reach the element at different depths: its own keys, keys of a section, the
    // section as a whole, and texts changed with no dictionary involved. Removing "height" must
    // give the full layout height.
    const Case cases[] = {
        {"a key set on the element", [](eng::Dictionary* e) { e->setObject(eng::String::create("120"), "width"); },
         [](eng::LayerColor* l, const eng::Size&) { EXPECT_FLOAT_EQ(l->getContentSize().width, 120.0f); }},
        {"a key removed from the element", [](eng::Dictionary* e) { e->removeObjectForKey("height"); },
         [](eng::LayerColor* l, const eng::Size& size) { EXPECT_FLOAT_EQ(l->getContentSize().height, size.height); }},
        {"a key set in a section",
         [](eng::Dictionary* e) {
             // Only anchor_x changes, so the expected (1, 1) needs the new x together with the old
             // anchor_y.
             e->get<eng::Dictionary>("position")->setObject(eng::String::create("1"), "anchor_x");
         },
         [](eng::LayerColor* l, const eng::Size&) { EXPECT_EQ(l->getAnchorPoint(), eng::Vec2(1.0f, 1.0f)); }},
        {"a section replaced",
         [](eng::Dictionary* e) {
             // The new section has no anchors, so they must fall back to 0; an anchor y of 1 would
             // come from the old section.
             e->setObject(convertJsonStringToDictionary(R"({"x": 0.75, "y": 0.5})"), "position");
         },
         [](eng::LayerColor* l, const eng::Size& size) {
             EXPECT_FLOAT_EQ(l->getPositionX(), size.width * 0.75f);
             EXPECT_EQ(l->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
         }},
        {"a text of a section changed in place",
         [](eng::Dictionary* e) { textAt(e->get<eng::Dictionary>("position"), "x")->setText("0.5"); },
         [](eng::LayerColor* l, const eng::Size& size) { EXPECT_FLOAT_EQ(l->getPositionX(), size.width * 0.5f); }},
        {"a text of the element changed in place", [](eng::Dictionary* e) { textAt(e, "name")->setText("renamed"); },
         [](eng::LayerColor* l, const eng::Size&) { EXPECT_EQ(l->getName(), "renamed"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Dictionary* element = convertJsonStringToDictionary(kPanel);
        // This first build makes sure the element has been read before it changes. Without it the
        // second build would have no older reading to reuse, and the case would prove nothing.
        eng::LayerColor* before = built(element);
        ASSERT_FLOAT_EQ(before->getContentSize().width, 300.0f);
        c.change(element);
        c.check(built(element), layoutSize());
    }
}

// Every node of an element, and every transition of those nodes, comes from
// one reading while the element stays as it is, even when texts elsewhere
// change in place.
TEST_F(LayoutElementTest, AnUnchangedElementIsReadOnce) {
    eng::Dictionary* element = convertJsonStringToDictionary(kPanel);
    eng::String* elsewhere = eng::String::create("3");
    // The counter is compared by difference, so readings made earlier do not matter.
    const uint64_t before = LayoutElement::readingsMade();
    for (int i = 0; i < 3; ++i) {
        eng::LayerColor* layer = built(element);
        layout()->startTransitionOut(layer, eng::Size(0, 0));
        // The text does not belong to the element, so changing it must not cause another reading.
        elsewhere->setText(std::to_string(i));
        EXPECT_FLOAT_EQ(layer->getPositionX(), layoutSize().width * 0.25f);
        EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.0f, 1.0f));
    }
    EXPECT_EQ(LayoutElement::readingsMade() - before, 1u);
    // Two calls on an unchanged element must give the same reading, and no element gives none.
    EXPECT_EQ(LayoutElement::of(element), LayoutElement::of(element));
    EXPECT_EQ(LayoutElement::of(nullptr), nullptr);
}

}  // namespace
