// The credits and disclaimer screens: their title, their copy text shown from
// its first line in a vertical scroll area below it, whatever its length, and
// their way back.
#include "Classes/Screens/Home/KXScrollingTextScreen.h"

#include <string>

#include "Classes/Screens/Home/KXCreditsScreen.h"
#include "Classes/Screens/Home/KXDisclaimerScreen.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "Screens/ScreenFixture.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"

namespace {

// What differs between the two screens; the tests run the same steps over both.
struct Page {
    ScreenName screen;
    const char* copyId;
    const char* title;
    eng::TextHAlignment alignment;
    // The line the screen must log when copyData.json has no text under its copyId.
    const char* missingLine;
};

const Page kPages[] = {
    {SCREEN_CREDITS, "credits", "CREDITS", eng::TextHAlignment::CENTER,
     "FATAL ERROR: Failed to read the Credits text from copyData.json"},
    {SCREEN_DISCLAIMER, "disclaimer", "DISCLAIMER", eng::TextHAlignment::LEFT,
     "FATAL ERROR: Failed to read the disclaimer text from copyData.json"},
};

class KXScrollingTextScreenTest : public kxtest::ScreenFixture {
protected:
    // The copy texts the screens read, as a downloaded copy of the document.
    void useCopyText(const std::string& id, const std::string& text) {
        // The text goes into the JSON as it stands, without escaping, so a caller must escape
        // quotes and line breaks itself.
        kxtest::writeFile(writable("copyData.json"), "[{\"id\":\"" + id + "\",\"text\":\"" + text + "\"}]");
        // The controller is shared between screens. It is reset after the file is written, so that
        // the next screen reads this text and not the one of the case before.
        KXCommonController::resetForTests();
    }
    KXScrollingTextScreen* open(const Page& page) {
        return dynamic_cast<KXScrollingTextScreen*>(openScreen(page.screen));
    }
};

TEST_F(KXScrollingTextScreenTest, TheTextStartsAtTheTopOfTheAreaBelowTheTitleLongOrShort) {
    std::string longText;
    // The doubled backslash puts a backslash and an n into the file, which JSON reads as a line
    // break. A raw line break inside a JSON string would not be valid.
    for (int line = 0; line < 120; ++line) longText += "A LINE OF THE TEXT THAT GOES ON FOR A WHILE\\n";
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    for (const Page& page : kPages) {
        // Two pages with two texts give four cases: one text far shorter than the view and one far
        // longer.
        for (const std::string& text : {std::string("SHORT"), longText}) {
            SCOPED_TRACE(testing::Message() << page.copyId << ", " << text.size() << " characters");
            useCopyText(page.copyId, text);
            KXScrollingTextScreen* screen = open(page);
            ASSERT_NE(screen, nullptr);
            eng::Label* title = screen->getTitleLabel();
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getString(), page.title);
            EXPECT_EQ(title->getTag(), KXScrollingTextScreen::kTitleTag);
            // Positions and sizes are shares of the visible area: at a visible height of 2000 the
            // title stands at 1630 and the view below is 1330 high.
            EXPECT_FLOAT_EQ(title->getPosition().y, 0.815f * visible.height);

            eng::ScrollView* area = screen->getScrollView();
            eng::Label* body = screen->getTextLabel();
            ASSERT_NE(area, nullptr);
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(area->getDirection(), eng::ScrollView::Direction::VERTICAL);
            EXPECT_FLOAT_EQ(area->getViewSize().width, 0.8f * visible.width);
            EXPECT_FLOAT_EQ(area->getViewSize().height, 0.665f * visible.height);
            EXPECT_EQ(body->getHorizontalAlignment(), page.alignment);
            // The text takes 0.86 of the view's width, which is itself 0.8 of the screen: at a
            // visible width of 1500 the view is 1200 wide and the text 1032.
            EXPECT_FLOAT_EQ(body->getDimensions().width, 0.86f * 0.8f * visible.width);
            // The area hangs just below the title.
            EXPECT_LT(area->getPosition().y, title->getBoundingBox().getMidY());
            // The text's top edge meets the view's top edge.
            const float textTop = area->getContentOffset().y + body->getPosition().y;
            // The offset turns the text's place in the container into a place in the view, where y
            // grows upwards and the top edge is the view's height. In a view 1330 high, a text
            // placed at 4000 needs an offset of -2670.
            EXPECT_NEAR(textTop, area->getViewSize().height, 0.5f);
            EXPECT_NEAR(area->getContentOffset().y, area->minContainerOffset().y, 0.01f);
            screen->removeFromParent();
        }
    }
}

TEST_F(KXScrollingTextScreenTest, AMissingTextIsReportedAndTheScreenStillOpensAndCloses) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.copyId);
        // The file is there and can be read, but holds only another id, so it is the lookup that
        // fails and not the reading of the file.
        useCopyText("something_else", "TEXT");
        logs->clear();
        navigations.clear();
        KXScrollingTextScreen* screen = open(page);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(logs->contains(page.missingLine));
        // The label exists even without a text and is just empty, so the screen can be laid out
        // and closed as usual.
        EXPECT_EQ(screen->getTextLabel()->getString(), "");
        ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
        screen->removeFromParent();
    }
}

TEST_F(KXScrollingTextScreenTest, LeavingPlaysTheExitAndAsksTheShellToClose) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.copyId);
        KXScrollingTextScreen* screen = open(page);
        ASSERT_NE(screen, nullptr);
        // Emptied after the screen has opened, so that what is found below comes from the back
        // button and not from the opening.
        navigations.clear();
        hudRequests.clear();
        ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].source, screen);
        EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
        // The exit takes the currency display's buttons away.
        ASSERT_FALSE(hudRequests.empty());
        // The last request decides how the display is left. The check before it is needed because
        // back() on an empty list is undefined.
        EXPECT_FALSE(hudRequests.back().rewardVisible);
        // SCREEN_CLOSE is only a request to the shell, which the fixture records, so the test
        // takes the screen away itself before the next page opens.
        screen->removeFromParent();
    }
}

}  // namespace
