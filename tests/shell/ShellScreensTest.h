#pragma once
// A launched game whose entry advertisement has come and gone, with an empty
// overlay stack on the shell scene: the rows of the screen-button router are
// pressed on the real screens from there.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/internal/InputInjector.h"
#include "shell/ShellTest.h"
#include "support/InputHelpers.h"

namespace kxtest {

class ShellScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The entry advertisement closes through the home screen, which clears the stack.
        for (int i = 0; i < 10; ++i) {
            host().waitForJavaThread();
            eng::Director::getInstance()->stepFrame();
        }
        stack()->closeAllOverlays();
    }

    UIOverlaysManager* stack() const { return shell->getUIOverlaysManager(); }
    size_t depth() const { return stack()->getOverLayArray()->count(); }
    template <class Screen = UIOverlay>
    Screen* top() const {
        return dynamic_cast<Screen*>(stack()->getTopOverlay());
    }
    static void stepSeconds(double seconds) { eng::Director::getInstance()->stepSeconds(seconds); }
    // A player's tap on the node's centre.
    static bool tap(eng::Node* node) { return node && tapAt(eng::InputInjector::worldCentreOf(node)); }
    static bool press(KXBaseLayer* screen, const std::string& button) { return pressLayoutButton(screen, button); }
};

}  // namespace kxtest
