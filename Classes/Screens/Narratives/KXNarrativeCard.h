#pragma once
// What the narrative cards share: the layout entry "level_narrative" built
// over a dimming square, a touch listener that takes every touch, the one
// button "BTN_Blank", the text panel "PANEL_TextBox", the avatar sprite and
// the icon sprite. A card that lacks its button or its text panel is refused
// at its initialisation: nobody could read or dismiss it, and whoever waits
// for its dismissal would wait for ever.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Narratives/NarrativesLayoutElements.h"
#include "KX-Common/Utilities/support.h"

namespace eng {
class Label;
class Touch;
}  // namespace eng

class CLevelData;
class CUserDataManager;

class KXNarrativeCard : public KXBaseLayer {
public:
    // What a card reads of the shell, when it needs it: the save's manager
    // and the challenge chosen (either may be null).
    struct Sources {
        std::function<CUserDataManager*()> users;
        std::function<CLevelData*()> selectedLevel;
    };

    static constexpr const char* kLayoutName = "level_narrative";
    static constexpr const char* kButtonName = LayoutElements::level_narrative::BTN_Blank;
    static constexpr const char* kPanelName = LayoutElements::level_narrative::PANEL_TextBox;
    static constexpr const char* kAvatarName = LayoutElements::level_narrative::AVATAR_M_Narrative;
    static constexpr const char* kIconName = LayoutElements::level_narrative::ICON_Narrative_tutorial;
    static constexpr uint8_t kDimOpacity = 190;
    // Where the body text sits on the panel, as fractions of its size.
    static constexpr float kTextX = 0.5f;

    ~KXNarrativeCard() override;

    // Every touch that reaches the card stops at it.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The label on the button, or null.
    eng::Label* getButtonLabel() const { return buttonLabel; }
    // The body text on the panel, or null.
    eng::Label* getBodyLabel() const { return bodyLabel; }
    // The picture the avatar (or icon) sprite shows; "" without the sprite.
    std::string getAvatarPicture() const;
    std::string getIconPicture() const;

protected:
    KXNarrativeCard() = default;

    // The base's initialisation with no callbacks, the dimming square, the
    // layout entry with its entry transitions and the touch listener; false,
    // with a log line naming the card, when the button or the panel is missing.
    bool initCard(const char* cardName, Sources given);
    virtual void buttonPressed(eng::Ref* sender) = 0;

    bool prepareScreen(const ScreenContext& context) override;
    // "BTN_Blank" is a menu button that calls buttonPressed.
    ScreenButtons screenButtons() override;
    void screenBuilt() override;
    void screenStarted() override;

    // A white label of the text at the centre of the button's item; an empty
    // text logs the assertion line first.
    void putButtonText(const std::string& text, const char* emptyTextMessage);
    // A black label of the text on the panel, centred, as wide as that share
    // of the panel, at (0.5, heightFraction) of it; an empty text logs the
    // assertion line first.
    void putBodyText(const std::string& text, FontSize size, float widthFraction, float heightFraction,
                     const char* emptyTextMessage);
    void setSpritePicture(const char* elementName, const std::string& picture);
    // The avatar of the player's chosen sex (the male one without a save).
    void setAvatarPicture();
    CUserDataManager* userData() const { return sources.users ? sources.users() : nullptr; }
    CLevelData* selectedLevel() const { return sources.selectedLevel ? sources.selectedLevel() : nullptr; }

private:
    const char* cardName = "";
    Sources sources;
    eng::Label* buttonLabel = nullptr;
    eng::Label* bodyLabel = nullptr;
};
