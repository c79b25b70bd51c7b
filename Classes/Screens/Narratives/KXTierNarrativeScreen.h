#pragma once
// An explanatory card of the narrative kind about the tiers of the game: the
// player's avatar, the slog icon, one of two texts by its type and a button
// that sends the card's elements away. The card stays where its owner put it
// and goes on taking every touch until the owner removes it. Nothing in the
// game shows it yet.
#include <cstdint>

#include "Classes/Screens/Narratives/KXNarrativeCard.h"

enum tierNarrativeType : int32_t {
    TIER_NARRATIVE_WELCOME = 0,
    TIER_NARRATIVE_INTRO = 1,
};

class KXTierNarrativeScreen : public KXNarrativeCard {
public:
    // A new autoreleased card of the type ("shellScreenHop" follows), or null.
    static KXTierNarrativeScreen* create(tierNarrativeType type, Sources sources);

    using KXNarrativeCard::init;
    bool init(tierNarrativeType type, Sources sources);
    void setTextOnButton();
    void setNarrativeAvatarIcon();
    void setNarrativeTierTypeIcon();
    void setTierObjectiveText();
    void gotItButtonCallback(eng::Ref* sender);

    virtual tierNarrativeType getTierNarrativeType() const { return type; }
    virtual void setTierNarrativeType(tierNarrativeType value) { type = value; }

protected:
    void buttonPressed(eng::Ref* sender) override { gotItButtonCallback(sender); }

private:
    friend struct eng::Construction;
    KXTierNarrativeScreen() = default;

    tierNarrativeType type = TIER_NARRATIVE_WELCOME;
};
