/*
 * Fills one narrative card with the picture and text that fit its popup type and, for the level
 * objective, the selected level's type. The static methods turn those types into a picture file
 * name and a copy-data id, and the setters called from init put the results on the card. The
 * button does not close the card: it sends kDismissedEvent with the card itself, and whoever
 * listens takes it down.
 */
#include "Classes/Screens/Narratives/KXLevelNarrativeScreen.h"

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/KXCommonController.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace {

constexpr float kTextWidth = 0.6f;
constexpr float kTextHeight = 0.635f;

// The objective's picture and text are named after the level type.
const char* objectiveStem(level_type levelType) {
    // Two level types share "slog". Types without a case, LEVEL_TYPE_TUTORIAL among them, give
    // null, which both callers turn into an empty string.
    switch (levelType) {
        case LEVEL_TYPE_INFINITE_PARTNERSHIP:
        case LEVEL_TYPE_SLOG:
            return "slog";
        case LEVEL_TYPE_SURVIVE:
            return "survive";
        case LEVEL_TYPE_CHASE:
            return "chase";
        case LEVEL_TYPE_BOUNDARIES:
            return "boundaries";
        case LEVEL_TYPE_SIXES:
            return "sixes";
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return "consecutive_boundaries";
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return "consecutive_sixes";
        case LEVEL_TYPE_NO_DOTS:
            return "no_dots";
        case LEVEL_TYPE_SIX_DERBY:
            return "six_derby";
        case LEVEL_TYPE_TIME_ATTACK:
            return "time_attack";
        case LEVEL_TYPE_LAST_MAN_STANDING:
            return "last_man_standing";
        default:
            return nullptr;
    }
}

}  // namespace

std::string KXLevelNarrativeScreen::getNarrativeLevelTypeIcon(level_type levelType) {
    const char* stem = objectiveStem(levelType);
    // LEVEL_TYPE_CHASE gives "ICON_Narrative_chase.png" here and the id "narrative_chase" in
    // getLevelObjectiveText, so a new stem needs both a picture and a copy text under its name.
    return stem ? std::string("ICON_Narrative_") + stem + ".png" : std::string();
}

std::string KXLevelNarrativeScreen::getLevelObjectiveText(level_type levelType) {
    const char* stem = objectiveStem(levelType);
    return stem ? std::string("narrative_") + stem : std::string();
}

std::string KXLevelNarrativeScreen::iconFor(popup_type popup, level_type levelType) {
    // The level type matters only for the objective; the other three popups have a fixed picture.
    switch (popup) {
        case POPUP_TYPE_LEVEL_OBJECTIVE:
            return getNarrativeLevelTypeIcon(levelType);
        case POPUP_TYPE_BOWLER_RATING:
            return "ICON_Narrative_Bowler_Rating.png";
        case POPUP_TYPE_BATSMAN_FLAIR:
            return "ICON_Narrative_Flair.png";
        case POPUP_TYPE_BATSMAN_CONFIDENCE:
            return "ICON_Narrative_Confidence.png";
    }
    // Reached only by a popup value without a case; the setters treat the empty name as an error.
    return "";
}

// Returns an id to look up in the copy data, not the text itself. Its cases must keep step with
// iconFor, or a popup would have a picture and no text.
std::string KXLevelNarrativeScreen::textIdFor(popup_type popup, level_type levelType) {
    switch (popup) {
        case POPUP_TYPE_LEVEL_OBJECTIVE:
            return getLevelObjectiveText(levelType);
        case POPUP_TYPE_BOWLER_RATING:
            return "narrative_bowler_rating";
        case POPUP_TYPE_BATSMAN_FLAIR:
            return "narrative_flair";
        case POPUP_TYPE_BATSMAN_CONFIDENCE:
            return "narrative_confidence";
    }
    return "";
}

KXLevelNarrativeScreen* KXLevelNarrativeScreen::create(popup_type type, Sources sources) {
    KXLevelNarrativeScreen* popup = eng::create<KXLevelNarrativeScreen>(
        [&](KXLevelNarrativeScreen* made) { return made->init(type, std::move(sources)); });
    // Sent when a popup is built, not when it is shown. The manager builds its whole queue first,
    // so four popups send this four times before the first one appears.
    if (popup) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return popup;
}

bool KXLevelNarrativeScreen::init(popup_type popup, Sources sources) {
    // Stored first because the picture and text setters below choose by it.
    type = popup;
    // On failure none of the setters run and create gives no popup, which the manager logs and
    // leaves out.
    if (!initCard("KXLevelNarrativeScreen", std::move(sources))) return false;
    setTextOnButton();
    setNarrativeAvatarIcon();
    setNarrativePopupIcon();
    setNarrativePopupText();
    return true;
}

void KXLevelNarrativeScreen::setTextOnButton() {
    putButtonText(KXCommonController::getInstance()->getTextFromCopyData("but_got_it"),
                  "FATAL ERROR: strButtonText can not be an empty string");
}

void KXLevelNarrativeScreen::setNarrativeAvatarIcon() { setAvatarPicture(); }

level_type KXLevelNarrativeScreen::selectedLevelType() const {
    CLevelData* level = selectedLevel();
    // The fallback is a type without an objective picture or text, so an objective popup needs a
    // selected level; the other popups do not depend on it.
    return level ? level->getLevelType() : LEVEL_TYPE_TUTORIAL;
}

void KXLevelNarrativeScreen::setNarrativePopupIcon() {
    const std::string icon = iconFor(type, selectedLevelType());
    // An empty name means the popup type or the level type has no case above.
    if (icon.empty()) ENG_ASSERT(false, "FATAL ERROR: strNarrativePopupIcon can not be an empty string");
    setSpritePicture(kIconName, icon);
}

void KXLevelNarrativeScreen::setNarrativePopupText() {
    const std::string id = textIdFor(type, selectedLevelType());
    const std::string text =
        id.empty() ? std::string() : KXCommonController::getInstance()->getTextFromCopyData(id.c_str());
    putBodyText(text, FONT_SIZE_BODY_LARGE, kTextWidth, kTextHeight,
                "FATAL ERROR: strNarrativePopupText can not be an empty string");
}

void KXLevelNarrativeScreen::gotItButtonCallback(eng::Ref*) {
    // The manager takes the popup off the scene while its button is at work.
    retain();
    // Passes this as the event's data, since the manager acts only when the sender is the popup at
    // the head of its queue.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kDismissedEvent, this);
    // Balances the retain above, but leaves the release to the pool, so the popup outlasts the
    // rest of the button's handling.
    autorelease();
}
