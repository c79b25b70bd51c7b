/*
 * Builds the popups chosen by a bit mask up front, queues them, and walks the queue as each one
 * reports its dismissal. The queue's head is the popup on show; it leaves the queue only when its
 * own dismissal event arrives. Each popup's tag then decides which seen mark is set in the save,
 * and narrativesToShow reads those same marks to leave a narrative out next time. The save and the
 * selected level are fetched through the sources at each dismissal, not stored.
 */
#include "Classes/Screens/Narratives/KXLevelNarrativeManager.h"

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Screens/Narratives/KXLevelNarrativeScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// Ties a mask bit to the popup it asks for and to the tag by which the dismissal handler
// recognises it.
struct PopupBit {
    uint8_t bit;
    popup_type type;
    int tag;
};

// Row order is display order. The tags must agree with the switch in
// narrativePopupDismissedEventListener.
const PopupBit kPopups[] = {
    {KXLevelNarrativeManager::kLevelObjective, POPUP_TYPE_LEVEL_OBJECTIVE, 1},
    {KXLevelNarrativeManager::kBowlerRating, POPUP_TYPE_BOWLER_RATING, 2},
    {KXLevelNarrativeManager::kBatsmanFlair, POPUP_TYPE_BATSMAN_FLAIR, 3},
    {KXLevelNarrativeManager::kBatsmanConfidence, POPUP_TYPE_BATSMAN_CONFIDENCE, 4},
};

}  // namespace

uint8_t KXLevelNarrativeManager::narrativesToShow(uint8_t asked, level_type levelType, const CUserData* save) {
    if (!save) return asked;
    // Bits are only ever cleared. With 7 asked for, a level type already played and the flair
    // popup seen, 7 becomes 6 and then 2, so only the bowler rating is left.
    uint8_t shown = asked;
    if (save->isLevelTypePlayed(levelType)) shown &= static_cast<uint8_t>(~kLevelObjective);
    if (save->isBowlerRatingPopupViewed()) shown &= static_cast<uint8_t>(~kBowlerRating);
    if (save->isBatsmanFlairPopupViewed()) shown &= static_cast<uint8_t>(~kBatsmanFlair);
    if (save->isBatsmanConfidencePopupViewed()) shown &= static_cast<uint8_t>(~kBatsmanConfidence);
    return shown;
}

KXLevelNarrativeManager* KXLevelNarrativeManager::create(uint8_t mask, KXNarrativeCard::Sources sources) {
    return eng::create<KXLevelNarrativeManager>(
        [&](KXLevelNarrativeManager* made) { return made->init(mask, std::move(sources)); });
}

KXLevelNarrativeManager::~KXLevelNarrativeManager() {
    // The popups not shown yet go with the queue.
    eng::safeRelease(popupQueue);
    if (dismissalListener) {
        // The listener's callback holds a plain pointer to this manager. Removing it and dropping
        // the reference taken in init are separate steps, and both are needed.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(dismissalListener);
        dismissalListener->release();
    }
}

bool KXLevelNarrativeManager::init(uint8_t mask, KXNarrativeCard::Sources given) {
    if (mask == 0) return false;
    sources = std::move(given);
    popupQueue = eng::Array::create();
    popupQueue->retain();
    // A mask of 10 queues the bowler rating (2) and then the confidence (8). Bits without a row
    // are ignored, so a mask of 16 ends with an empty queue and fails below.
    for (const PopupBit& popup : kPopups) {
        if ((mask & popup.bit) == 0) continue;
        // The sources are passed by copy, not moved, because the next popups and the dismissal
        // handler need them as well.
        KXLevelNarrativeScreen* screen = KXLevelNarrativeScreen::create(popup.type, sources);
        if (!screen) {
            eng::log(
                "ERROR: KXLevelNarrativeManager::init could not build the narrative popup of type %d; it is left "
                "out.",
                static_cast<int>(popup.type));
            continue;
        }
        screen->setTag(popup.tag);
        popupQueue->addObject(screen);
    }
    if (popupQueue->count() == 0) {
        eng::log("ERROR: KXLevelNarrativeManager::init could build none of the narrative popups of mask %u.",
                 static_cast<unsigned>(mask));
        return false;
    }
    // Registered only once there is something to show, and before the first popup goes up, so its
    // dismissal cannot be missed.
    dismissalListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        KXLevelNarrativeScreen::kDismissedEvent,
        [this](eng::EventCustom* event) { narrativePopupDismissedEventListener(event); });
    dismissalListener->retain();
    showFirstPopup();
    return true;
}

void KXLevelNarrativeManager::showFirstPopup() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    auto* first = popupQueue->count() > 0 ? static_cast<eng::Node*>(popupQueue->getObjectAtIndex(0)) : nullptr;
    // The popup stays in the queue while it is on the scene; the dismissal handler compares
    // against that entry.
    if (running && first) running->addChild(first, kPopupZOrder);
}

void KXLevelNarrativeManager::narrativePopupDismissedEventListener(eng::EventCustom* event) {
    if (!event) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Invalid input argument passed to "
                   "KXLevelNarrativeManager::narrativePopupDismissedEventListener");
        return;
    }
    // The cast relies on the sender passing a KXLevelNarrativeScreen pointer, as
    // gotItButtonCallback does.
    auto* popup = static_cast<KXLevelNarrativeScreen*>(event->getUserData());
    // Only the popup on show is this manager's to dismiss.
    if (!popup || popupQueue->count() == 0 || popupQueue->getObjectAtIndex(0) != popup) return;
    const int tag = popup->getTag();
    // The scene and the queue both give up their references below. This one, handed to the
    // autorelease pool, keeps the popup alive until the code that sent the event has finished with
    // it.
    popup->retain();
    popup->removeFromParentAndCleanup(true);
    // Once the head is gone, a second event from the same popup no longer matches and is ignored.
    popupQueue->removeObjectAtIndex(0);
    popup->autorelease();

    CUserDataManager* users = sources.users ? sources.users() : nullptr;
    CUserData* save = users ? users->getUserData() : nullptr;
    if (!save) {
        // Without a save no seen mark can be kept: the queue stops here.
        eng::log(
            "ERROR: KXLevelNarrativeManager::narrativePopupDismissedEventListener failed to get a reference of the "
            "user data from the ShellController.");
        return;
    }
    switch (tag) {
        case 1: {
            CLevelData* level = sources.selectedLevel ? sources.selectedLevel() : nullptr;
            // With no selected level the tutorial type is marked, the same fallback the popup uses
            // when it picks its picture and text.
            save->markLevelTypeAsPlayed(level ? level->getLevelType() : LEVEL_TYPE_TUTORIAL);
            break;
        }
        case 2:
            save->markBowlerRatingPopupAsViewed();
            break;
        case 3:
            save->markBatsmanFlairPopupAsViewed();
            break;
        case 4:
            save->markBatsmanConfidencePopupAsViewed();
            break;
        default:
            ENG_ASSERT(false, "FATAL ERROR: This should never happen! Check what went wrong.");
            break;
    }
    if (popupQueue->count() > 0) {
        showFirstPopup();
        return;
    }
    // Comes last, so nothing here touches the manager after the event's listeners have run.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kAllDismissedEvent, this);
}
