// The locked-shot popup: the shot's name, the points, the icon and the bar.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Screens/Attributes/KXAttributeLockedShotPopup.h"
#include "Screens/Challenge/ChallengeLevels.h"
#include "Screens/ScreenFixture.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace {

using kxtest::pictureOf;

class AttributeLockedShotPopupTest : public kxtest::ScreenFixture {
protected:
    KXAttributeLockedShotPopup* open(const std::string& shot, unsigned points, unsigned required) {
        return dynamic_cast<KXAttributeLockedShotPopup*>(
            openScreen(SCREEN_ATTRIBUTES_LOCKED_SHOT, LockedShotArguments{shot, points, required}));
    }
    static std::string textOf(KXBaseLayer* popup, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(popup->getElement(name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(AttributeLockedShotPopupTest, EveryStylishShotHasItsDisplayName) {
    // The match is exact: "Scoop" with a capital finds nothing, and like an empty id it gives an
    // empty name.
    struct Case {
        const char* id;
        const char* name;
    } cases[] = {
        {"switch_hit", "SWITCH HIT"},
        {"straight_pull", "STRAIGHT PULL"},
        {"pirouette", "PIROUETTE"},
        {"paddle_hook", "PADDLE HOOK"},
        {"helicopter", "HELICOPTER"},
        {"the_hitman", "THE HITMAN"},
        {"bouncer_ramp", "BOUNCER RAMP"},
        {"scoop", "SCOOP"},
        {"Scoop", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(convertShotIDtoName(c.id), c.name) << c.id;
}

TEST_F(AttributeLockedShotPopupTest, ThePopupShowsHowFarTheBatsmanIsFromTheShot) {
    struct Case {
        const char* shot;
        unsigned points, required;
        const char* name;
        const char* count;
        const char* icon;
        float shown;  // of the track's width, from its left edge
    } cases[] = {
        {"straight_pull", 27, 40, "STRAIGHT PULL", "27/40", "ICON_Shot_straight_pull.png", 0.675f},
        {"switch_hit", 20, 20, "SWITCH HIT", "20/20", "ICON_Shot_switch_hit.png", 1.0f},
        {"scoop", 0, 20, "SCOOP", "0/20", "ICON_Shot_scoop.png", 0.0f},
        // An id outside the table of names, with no icon of its own: neither name nor picture.
        {"upper_cut", 5, 20, "", "5/20", "ICON_Shot_switch_hit.png", 0.25f},
        // Not a plain name: nothing of it reaches a file name.
        {"../../../userData", 5, 20, "", "5/20", "ICON_Shot_switch_hit.png", 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        KXAttributeLockedShotPopup* popup = open(c.shot, c.points, c.required);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, KXAttributeLockedShotPopup::kShotNameLabel), c.name);
        EXPECT_EQ(textOf(popup, KXAttributeLockedShotPopup::kPointsLabel), c.count);
        eng::Node* icon = popup->getElement(KXAttributeLockedShotPopup::kIconName);
        ASSERT_NE(icon, nullptr);
        // Ids without an icon of their own show the switch_hit picture, so this name alone does
        // not tell which shot was asked for.
        EXPECT_EQ(pictureOf(icon), c.icon);
        EXPECT_FLOAT_EQ(icon->getRotation(), -35.0f);
        eng::Node* track = popup->getElement(KXAttributeLockedShotPopup::kTrackName);
        ASSERT_NE(track, nullptr);
        auto* clip = dynamic_cast<eng::ClippingNode*>(track->getChildByName(KXAttributeLockedShotPopup::kClipName));
        ASSERT_NE(clip, nullptr);
        const float width = track->getContentSize().width;
        // The stencil slides left by the part still to earn. With 27 of 40 points, 0.675 is shown
        // and x is -0.325 of the width. At 20 of 20 it is 0, and at 0 of 20 a whole width to the
        // left, which hides the bar.
        EXPECT_NEAR(clip->getStencil()->getPositionX(), -(1.0f - c.shown) * width, 0.01f);
        // Removed so that the next row opens its popup in a scene without this one.
        popup->removeFromParent();
    }
}

}  // namespace
