/*
 * Fills the shared card in a fixed order: button text, avatar, icon, then the body text that the
 * type selects. The button's callback only moves the children out and tells nobody, so an owner
 * that waits for the dismissal has to learn of it another way.
 */
#include "Classes/Screens/Narratives/KXTierNarrativeScreen.h"

#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/KXCommonController.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace {

constexpr const char* kIcon = "ICON_Narrative_slog.png";
constexpr float kTextWidth = 0.75f;
constexpr float kTextHeight = 0.635f;

// Null marks a type without a text; setTierObjectiveText turns it into an empty string, so
// putBodyText reports it and the copy lookup never gets a null id.
const char* textIdOf(int type) {
    switch (type) {
        case TIER_NARRATIVE_WELCOME:
            return "choose_country_welcome";
        case TIER_NARRATIVE_INTRO:
            return "choose_country_intro";
        default:
            return nullptr;
    }
}

}  // namespace

KXTierNarrativeScreen* KXTierNarrativeScreen::create(tierNarrativeType type, Sources sources) {
    KXTierNarrativeScreen* card = eng::create<KXTierNarrativeScreen>(
        [&](KXTierNarrativeScreen* made) { return made->init(type, std::move(sources)); });
    // Sent only after init has succeeded, so a refused card is not announced.
    if (card) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return card;
}

bool KXTierNarrativeScreen::init(tierNarrativeType cardType, Sources sources) {
    // Must come before setTierObjectiveText, which picks the text by it: 1 gives
    // "choose_country_intro". Changing the type later does not redo the text.
    type = cardType;
    if (!initCard("KXTierNarrativeScreen", std::move(sources))) return false;
    setTextOnButton();
    setNarrativeAvatarIcon();
    setNarrativeTierTypeIcon();
    setTierObjectiveText();
    return true;
}

void KXTierNarrativeScreen::setTextOnButton() {
    putButtonText(KXCommonController::getInstance()->getTextFromCopyData("but_got_it"),
                  "FATAL ERROR: strButtonText can not be an empty string");
}

void KXTierNarrativeScreen::setNarrativeAvatarIcon() { setAvatarPicture(); }

void KXTierNarrativeScreen::setNarrativeTierTypeIcon() { setSpritePicture(kIconName, kIcon); }

void KXTierNarrativeScreen::setTierObjectiveText() {
    const char* id = textIdOf(type);
    putBodyText(id ? KXCommonController::getInstance()->getTextFromCopyData(id) : std::string(), FONT_SIZE_BODY_LARGE,
                kTextWidth, kTextHeight, "FATAL ERROR: strTierObjectiveText can not be an empty string");
}

// The card's elements leave; the card and its dimming stay for its owner to remove.
void KXTierNarrativeScreen::gotItButtonCallback(eng::Ref*) { transitionOutAllChildren(); }
