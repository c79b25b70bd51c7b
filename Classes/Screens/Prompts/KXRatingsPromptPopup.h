#pragma once
// The request to rate the app after a good finish. Rate (its button or its
// text panel) hands it to the shell, which remembers the answer for good,
// closes it and opens the store page of the settings; skip leaves through
// the skip button's own target.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/PromptsLayoutElements.h"

class KXRatingsPromptPopup : public KXBaseLayer {
public:
    static constexpr const char* kMessageLabelName = LayoutElements::ratings_prompt_popup::ratings_prompt_message;
    static constexpr const char* kRateName = LayoutElements::ratings_prompt_popup::BTN_Blank;
    static constexpr const char* kPanelName = LayoutElements::ratings_prompt_popup::PANEL_TextBox;
    static constexpr const char* kSkipName = LayoutElements::ratings_prompt_popup::skip_button;

    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXRatingsPromptPopup() override;

    // The back key skips a quarter of a second later, while the skip button shows.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void rateButtonPressCallback(eng::Ref* sender);
    void skipButtonPressCallback(eng::Ref* sender);

protected:
    ScreenButtons screenButtons() override;
    void screenStarted() override;
    BackKey backKey() override;

private:
    friend struct eng::Construction;
    KXRatingsPromptPopup();
};
