// The life the screen base runs for a screen: its steps in order, its table
// of buttons, a step that refuses the screen and the back-key answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Screens/KXBaseLayer.h"
#include "Screens/ScreenFixture.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "support/InputHelpers.h"

namespace {

// A screen of the not-enough-currency row that notes its life's steps in a
// list that outlives it; what it answers is set before it is made.
class LifeProbe : public KXBaseLayer {
public:
    // What the probe's hooks return. The defaults describe a screen that is built without refusal,
    // with no buttons in its table; a null entry keeps the layout entry of the screen's own row.
    struct Answers {
        bool prepares = true;
        bool refusesWhenBuilt = false;
        const char* entry = nullptr;
        ScreenButtons buttons;
        BackKey back;
    };
    // The answers and the list are stored before initScreen, because that call already runs the
    // hooks which read them. The list belongs to the test and must outlive the probe, and it keeps
    // the steps of a probe that was refused.
    static LifeProbe* make(const ScreenContext& context, Answers answers, std::vector<std::string>* steps) {
        return eng::create<LifeProbe>([&](LifeProbe* made) {
            made->answers = std::move(answers);
            made->steps = steps;
            return made->initScreen(SCREEN_NOT_ENOUGH_CURRENCY, context);
        });
    }

protected:
    bool prepareScreen(const ScreenContext&) override {
        note("prepare");
        return answers.prepares;
    }
    const char* layoutEntry() const override { return answers.entry; }
    ScreenButtons screenButtons() override {
        note("buttons");
        return answers.buttons;
    }
    void screenBuilt() override {
        // Looking the button up at this point shows that the table's buttons already exist when
        // the hook runs, not merely that the table was asked for.
        note(getElement("BTN_Close") ? "built with BTN_Close" : "built");
        // This hook returns nothing, so it refuses by a call, where prepareScreen refuses by its
        // answer.
        if (answers.refusesWhenBuilt) refuseScreen();
    }
    void screenStarted() override { note("started"); }
    BackKey backKey() override { return answers.back; }

private:
    friend struct eng::Construction;
    LifeProbe() = default;
    void note(const std::string& step) { steps->push_back(step); }

    Answers answers;
    std::vector<std::string>* steps = nullptr;
};

using ScreenLifeTest = kxtest::ScreenFixture;

TEST_F(ScreenLifeTest, TheStepsRunInOrderOnTheRowsEntryAndARefusalAtAnyStepMakesNoScreen) {
    std::vector<std::string> steps;
    LifeProbe::Answers answers;
    answers.buttons = {{"BTN_Close", [](eng::Ref*) {}}};
    LifeProbe* made = LifeProbe::make(context(), answers, &steps);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"prepare", "buttons", "built with BTN_Close", "started"}));
    EXPECT_EQ(made->getScreenName(), SCREEN_NOT_ENOUGH_CURRENCY);
    EXPECT_EQ(made->getName(), "not_enough_currency_screen");

    // A second face names its own entry.
    answers.entry = "prize_screen";
    // The answers are passed by value, so the same set serves again with just its entry changed.
    // The steps of this second screen pile up behind the first ones, hence the clear in the loop
    // below.
    ASSERT_NE(made = LifeProbe::make(context(), answers, &steps), nullptr);
    EXPECT_EQ(made->getName(), "prize_screen");

    // The expected steps show where the life breaks off: a no from prepareScreen means the buttons
    // are not even asked for, while a refusal in screenBuilt comes after them and leaves out just
    // "started".
    struct Case {
        const char* what;
        bool prepares, refusesWhenBuilt;
        std::vector<std::string> steps;
    } cases[] = {{"prepareScreen says no", false, false, {"prepare"}},
                 {"screenBuilt refuses", true, true, {"prepare", "buttons", "built with BTN_Close"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps.clear();
        LifeProbe::Answers refusing;
        refusing.prepares = c.prepares;
        refusing.refusesWhenBuilt = c.refusesWhenBuilt;
        refusing.buttons = answers.buttons;
        EXPECT_EQ(LifeProbe::make(context(), refusing, &steps), nullptr);
        EXPECT_EQ(steps, c.steps);
    }
}

// The layout entry has a BTN_Close, as the test above shows by building it. Here the table names
// another button, so the missing BTN_Close proves that the table decides and not the layout.
TEST_F(ScreenLifeTest, OnlyTheTablesButtonsAreBuiltEachAtItsZAndCallingItsHandler) {
    std::vector<std::string> steps;
    std::vector<std::string> pressed;
    LifeProbe::Answers answers;
    // The handler, the kind and the z order 7 all differ from what a bare name would state, so
    // each can be traced to the built button below.
    answers.buttons = {
        {"BTN_Blank_Small", [&](eng::Ref*) { pressed.push_back("buy"); }, KXBaseLayer::ButtonKind::Menu, 7}};
    LifeProbe* made = LifeProbe::make(context(), answers, &steps);
    ASSERT_NE(made, nullptr);
    scene()->addChild(made, 1);
    EXPECT_EQ(made->getElement("BTN_Close"), nullptr) << "a button of no row is not built";
    auto* buy = dynamic_cast<eng::Menu*>(made->getElement("BTN_Blank_Small"));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getLocalZOrder(), 7);
    ASSERT_TRUE(pressButton(made, "BTN_Blank_Small"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"buy"}));
}

// The back answer carries its own handler, distinct from the empty one in the button table, so the
// count shows which of the two the key reaches.
TEST_F(ScreenLifeTest, TheBackKeyPressesTheScreensAnswerAsTheBasesRuleAllows) {
    struct Case {
        const char* what;
        const char* button;
        bool mustBeVisible;
        int presses;
    } cases[] = {{"a hidden button whose visibility does not count", "BTN_Close", false, 1},
                 {"a hidden button whose visibility counts", "BTN_Close", true, 0},
                 {"no button", nullptr, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> steps;
        // Counted per case and captured by reference; the probe is removed at the end of the loop
        // body, while this counter and the step list still exist.
        int presses = 0;
        LifeProbe::Answers answers;
        answers.buttons = {{"BTN_Close", [](eng::Ref*) {}}};
        answers.back = {c.button, c.mustBeVisible, [&](eng::Ref*) { ++presses; }, "the probe took the back key"};
        LifeProbe* made = LifeProbe::make(context(), answers, &steps);
        ASSERT_NE(made, nullptr);
        scene()->addChild(made, 1);
        made->show();
        stepSeconds(1.0);  // entry transitions done
        // Hidden in all three cases, which leaves the answer itself as the difference: the first
        // ignores visibility and gets 1 press, the second demands it and gets 0, the third names
        // no button.
        made->getElement("BTN_Close")->setVisible(false);
        // Emptied just before the key, so a line found later can come from this key press alone.
        logs->clear();
        kxtest::releaseBackKey();
        // 0.2 seconds falls short of the delay and the further 0.1 passes it, so both the waiting
        // and the press are seen.
        stepSeconds(0.2);
        EXPECT_EQ(presses, 0) << "the press waits a quarter of a second";
        stepSeconds(0.1);
        EXPECT_EQ(presses, c.presses);
        // The log line has to appear exactly when the press happens; an ignored key must leave no
        // claim that it was taken.
        EXPECT_EQ(logs->hasLine("the probe took the back key"), c.presses == 1);
        made->removeFromParent();
    }
}

}  // namespace
