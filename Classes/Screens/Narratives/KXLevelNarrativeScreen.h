#pragma once
// One explanation shown before a challenge: what the level asks for, what
// the bowler rating means, what the batsman's flair is or what his confidence
// does. Its button sends "narrativeDismissed" with the popup; the narrative
// manager removes it and shows the next.
#include <cstdint>
#include <string>

#include "Classes/Screens/Narratives/KXNarrativeCard.h"
#include "KX-Common/DataModels/LevelEnums.h"

enum popup_type : int32_t {
    POPUP_TYPE_LEVEL_OBJECTIVE = 0,
    POPUP_TYPE_BOWLER_RATING = 1,
    POPUP_TYPE_BATSMAN_FLAIR = 2,
    POPUP_TYPE_BATSMAN_CONFIDENCE = 3,
};

class KXLevelNarrativeScreen : public KXNarrativeCard {
public:
    static constexpr const char* kDismissedEvent = "narrativeDismissed";

    // A new autoreleased popup of the type ("shellScreenHop" follows), or null.
    static KXLevelNarrativeScreen* create(popup_type type, Sources sources);

    using KXNarrativeCard::init;
    bool init(popup_type type, Sources sources);
    void setTextOnButton();
    void setNarrativeAvatarIcon();
    void setNarrativePopupIcon();
    void setNarrativePopupText();
    void gotItButtonCallback(eng::Ref* sender);

    popup_type getPopupType() const { return type; }

    // The objective's icon picture and copy-text id of a level type; "" for
    // the tutorial and the types 13 to 17.
    static std::string getNarrativeLevelTypeIcon(level_type levelType);
    static std::string getLevelObjectiveText(level_type levelType);
    // The icon and copy-text id of a popup type; the objective's by the level
    // type of the selected challenge.
    static std::string iconFor(popup_type type, level_type levelType);
    static std::string textIdFor(popup_type type, level_type levelType);

protected:
    void buttonPressed(eng::Ref* sender) override { gotItButtonCallback(sender); }

private:
    // The chosen challenge's level type; the tutorial's without one.
    level_type selectedLevelType() const;
    friend struct eng::Construction;
    KXLevelNarrativeScreen() = default;

    popup_type type = POPUP_TYPE_LEVEL_OBJECTIVE;
};
