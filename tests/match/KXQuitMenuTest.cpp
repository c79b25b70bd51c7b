// The quit confirmation: its text, its no and close buttons, and the yes
// action with and without an advertisement in between.
#include <functional>
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/InGameElements/KXQuitMenu.h"
#include "Screens/ScreenFixture.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace {

using kxtest::ScreenFixture;

// Each test opens menus in the fixture's scene through open(), presses their buttons by name and
// reads what the callbacks left behind: yes keeps the sender of every yes action, no counts the no
// actions. The callbacks capture the fixture object, so they may run only while the test object
// lives.
class QuitMenuTest : public ScreenFixture {
protected:
    KXQuitMenu* open(const KXQuitMenu::AdvertisementFunc& advertisement, const std::string& text) {
        KXQuitMenu* menu = KXQuitMenu::create([this](eng::Ref* sender) { yes.push_back(sender); },
                                              [this](eng::Ref*) { ++no; }, advertisement, text);
        if (menu) scene()->addChild(menu, 1);
        return menu;
    }
    // Senders are kept instead of a count, because the yes test also checks what the action was
    // called with.
    std::vector<eng::Ref*> yes;
    int no = 0;
};

TEST_F(QuitMenuTest, TextReplacesTheLayoutCopyOnlyWhenGiven) {
    KXQuitMenu* plain = open(KXQuitMenu::AdvertisementFunc(), "");
    KXQuitMenu* worded = open(KXQuitMenu::AdvertisementFunc(), "Are you sure you want to quit the game?");
    ASSERT_TRUE(plain && worded);
    EXPECT_EQ(plain->getScreenName(), SCREEN_QUIT_MENU);
    auto* plainLabel = dynamic_cast<eng::Label*>(plain->getElement(KXQuitMenu::kLabelName));
    auto* wordedLabel = dynamic_cast<eng::Label*>(worded->getElement(KXQuitMenu::kLabelName));
    ASSERT_TRUE(plainLabel && wordedLabel);
    // Empty text must leave the layout's wording in place, so the label has to be non-empty and
    // also differ from the other menu's text.
    EXPECT_FALSE(plainLabel->getString().empty());
    EXPECT_NE(plainLabel->getString(), "Are you sure you want to quit the game?");
    EXPECT_EQ(wordedLabel->getString(), "Are you sure you want to quit the game?");
}

TEST_F(QuitMenuTest, NoAndCloseBothRunTheNoAction) {
    KXQuitMenu* menu = open(KXQuitMenu::AdvertisementFunc(), "");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(pressButton(menu, "BTN_No"));
    ASSERT_TRUE(pressButton(menu, "BTN_Close"));
    // Each press adds one, so 2 shows that both buttons lead to the same action and that the menu
    // still answers after the first press.
    EXPECT_EQ(no, 2);
    EXPECT_TRUE(yes.empty());
}

TEST_F(QuitMenuTest, YesWaitsForAnAdThatOpensAndNotForOneThatCannot) {
    struct Case {
        const char* name;
        bool hasFunction, adOpens;
        size_t yesAtOnce;
    } cases[] = {{"no function", false, false, 1}, {"no ad", true, false, 1}, {"ad shown", true, true, 0}};
    for (const Case& c : cases) {
        // The list belongs to the fixture and outlives a pass of the loop, so without this the
        // size checks would count earlier cases.
        yes.clear();
        std::vector<AdvertisementType> asked;
        std::function<void(bool)> completion;
        KXQuitMenu::AdvertisementFunc advertisement;
        if (c.hasFunction) {
            // Captures the locals of this pass by reference, so the function must not be called
            // after the pass; the menu is taken out of the scene at its end.
            advertisement = [&](AdvertisementType type, std::function<void(bool)> done) {
                asked.push_back(type);
                // Stored and not called, which lets the test look at the menu while the
                // advertisement is still running: for "ad shown", yes holds 0 entries here and 1
                // after completion(false).
                completion = std::move(done);
                return c.adOpens;
            };
        }
        KXQuitMenu* menu = open(advertisement, "");
        ASSERT_TRUE(menu) << c.name;
        ASSERT_TRUE(pressButton(menu, "BTN_Yes")) << c.name;
        EXPECT_EQ(yes.size(), c.yesAtOnce) << c.name;
        if (c.hasFunction) {
            EXPECT_EQ(asked, std::vector<AdvertisementType>{ADVERTISEMENT_TYPE_INTERSTITIAL}) << c.name;
        }
        if (c.adOpens) {
            // Watched or not, the completion brings the yes action.
            completion(false);
            EXPECT_EQ(yes.size(), 1u) << c.name;
        }
        // The action gets a null sender on every path, so a yes callback cannot rely on being
        // handed the button.
        for (eng::Ref* sender : yes) EXPECT_EQ(sender, nullptr) << c.name;
        menu->removeFromParent();
    }
}

}  // namespace
