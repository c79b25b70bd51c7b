#pragma once
// The explanations shown before a challenge, one at a time on the running
// scene: what the level asks for, the bowler rating, the batsman's flair and
// his confidence, chosen by a bit mask. Each dismissal is marked as seen in
// the save; after the last one "allPopupsDismissed" goes out with the
// manager, and the shell starts the match. A popup that cannot be built is
// left out with a log line, so nothing ever waits for a popup that is not there.
#include <cstdint>

#include "Classes/Screens/Narratives/KXNarrativeCard.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/Ref.h"

namespace eng {
class Array;
class EventCustom;
class EventListenerCustom;
}  // namespace eng

class CUserData;

class KXLevelNarrativeManager : public eng::Ref {
public:
    static constexpr const char* kAllDismissedEvent = "allPopupsDismissed";
    static constexpr int kPopupZOrder = 999;
    // The mask bits, in the order the popups show.
    static constexpr uint8_t kLevelObjective = 1;
    static constexpr uint8_t kBowlerRating = 2;
    static constexpr uint8_t kBatsmanFlair = 4;
    static constexpr uint8_t kBatsmanConfidence = 8;

    // A new autoreleased manager showing its first popup; null for a mask of
    // 0 or when none of its popups could be built (no listener stays then).
    // The popups read the save and the chosen challenge from the sources.
    static KXLevelNarrativeManager* create(uint8_t mask, KXNarrativeCard::Sources sources);
    ~KXLevelNarrativeManager() override;

    bool init(uint8_t mask, KXNarrativeCard::Sources sources);
    void narrativePopupDismissedEventListener(eng::EventCustom* event);

    // The popups still to show; the first is on the scene.
    eng::Array* getPopupQueue() const { return popupQueue; }

    // The narratives a level asks for whose seen mark the save does not hold
    // yet (all of them without a save).
    static uint8_t narrativesToShow(uint8_t asked, level_type levelType, const CUserData* save);

private:
    friend struct eng::Construction;
    KXLevelNarrativeManager() = default;

    void showFirstPopup();

    KXNarrativeCard::Sources sources;
    eng::Array* popupQueue = nullptr;
    eng::EventListenerCustom* dismissalListener = nullptr;
};
