#pragma once
// A test overlay of the shell: a title and one LOGIN button that only writes
// "LOGIN" to the log; its back button leads where its layout says.
#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"

class KXFacebookTestScreen : public KXBaseLayer {
public:
    static constexpr const char* kTitleLabel = LayoutElements::facebook_test_screen::fts_screen_label;
    static constexpr const char* kLoginPicture = "BTN_Blank.png";
    static constexpr int kLoginTag = 1;

    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXFacebookTestScreen() override;

    void backButtonPressed(eng::Ref* sender) override;
    void loadScreenAssets();
    void buttonPressedCallback(eng::Ref* sender);

protected:
    void screenStarted() override { loadScreenAssets(); }

private:
    friend struct eng::Construction;
    KXFacebookTestScreen() = default;
};
