#pragma once
// The narrative card of the first-play tutorial: a dimmed card with an
// avatar, a text and one button over the tutorial's match. Its button logs
// the tutorial's analytics, tells the tutorial through "gameIntroTappedEvent"
// and removes the card. The tutorial adds it to its scene and keeps no
// pointer to it.
#include <cstdint>

#include "Classes/Screens/Narratives/KXNarrativeCard.h"

enum tutorial_stage : int32_t {
    TUTORIAL_STAGE_WELCOME = 0,
    TUTORIAL_STAGE_APPRECIATION = 1,
    TUTORIAL_STAGE_THIRD_TEXT = 2,
    TUTORIAL_STAGE_END = 3,
};

class KXTutorialNarrativeScreen : public KXNarrativeCard {
public:
    static constexpr const char* kTappedEvent = "gameIntroTappedEvent";

    // A new autoreleased card of the stage ("shellScreenHop" follows), or null.
    static KXTutorialNarrativeScreen* create(tutorial_stage stage);

    using KXNarrativeCard::init;
    bool init(tutorial_stage stage);
    void setTextOnButton();
    void setTutorialNarrativeText();
    void narrativeButtonCallback(eng::Ref* sender);

    tutorial_stage getStage() const { return stage; }

    // The copy-text ids and avatar of a stage; "" for none (the layout's own
    // avatar, or no text for a stage outside the table).
    static const char* bodyTextId(int stage);
    static const char* buttonTextId(int stage);
    static const char* avatarPicture(int stage);

protected:
    void buttonPressed(eng::Ref* sender) override { narrativeButtonCallback(sender); }

private:
    friend struct eng::Construction;
    KXTutorialNarrativeScreen() = default;

    tutorial_stage stage = TUTORIAL_STAGE_WELCOME;
};
