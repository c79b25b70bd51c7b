/*
 * Shows one tutorial stage's texts and avatar on the shared narrative card, and reports the tap on
 * its button. A single table, indexed by stage, supplies the copy-text ids and the avatar picture;
 * the setters called from init look their row up in it and pass the resolved text to the base
 * card. The button's callback logs analytics, sends the tapped event and removes the card, in that
 * order.
 */
#include "Classes/Screens/Tutorial/KXTutorialNarrativeScreen.h"

#include "KX-Common/KXCommonController.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace {

struct StageTexts {
    const char* body;
    const char* button;
    const char* avatar;
};

// The row number is the stage's enum value, so rows and enum must keep the same order:
// TUTORIAL_STAGE_END is 3 and takes the fourth row. An empty avatar means that the stage brings no
// picture of its own.
const StageTexts kStages[] = {
    {"narrative_tutorial_one", "but_next", "AVATAR_Tavin_Narrative.png"},
    {"narrative_tutorial_two", "but_continue", ""},
    {"narrative_tutorial_three", "but_got_it", ""},
    {"narrative_tutorial_four", "but_got_it", "AVATAR_Orsel_Narrative.png"},
};

const StageTexts* textsOf(int stage) {
    // With four rows, stages 0 to 3 pass; -1 and 4 give null, which the three lookups below turn
    // into "".
    if (stage < 0 || stage >= static_cast<int>(sizeof kStages / sizeof kStages[0])) return nullptr;
    return &kStages[stage];
}

std::string copyText(const char* id) {
    // A null or empty id gives an empty text without asking the copy data.
    return id && *id ? KXCommonController::getInstance()->getTextFromCopyData(id) : std::string();
}

// The body text is set in capitals at 50 points.
constexpr FontSize kBodySize = FONT_SIZE_BODY_LARGE_CAPS;
constexpr float kBodyWidth = 0.75f;
constexpr float kBodyHeight = 0.65f;

}  // namespace

const char* KXTutorialNarrativeScreen::bodyTextId(int stage) {
    const StageTexts* texts = textsOf(stage);
    return texts ? texts->body : "";
}

const char* KXTutorialNarrativeScreen::buttonTextId(int stage) {
    const StageTexts* texts = textsOf(stage);
    return texts ? texts->button : "";
}

const char* KXTutorialNarrativeScreen::avatarPicture(int stage) {
    const StageTexts* texts = textsOf(stage);
    return texts ? texts->avatar : "";
}

KXTutorialNarrativeScreen* KXTutorialNarrativeScreen::create(tutorial_stage stage) {
    KXTutorialNarrativeScreen* card =
        eng::create<KXTutorialNarrativeScreen>([stage](KXTutorialNarrativeScreen* made) { return made->init(stage); });
    // Sent only for a card that was made, and before the caller has added it to a scene.
    if (card) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return card;
}

bool KXTutorialNarrativeScreen::init(tutorial_stage cardStage) {
    // Stored before anything else, because both text setters below pick their table row by it.
    stage = cardStage;
    // Its texts and pictures follow the stage alone: it reads nothing of the shell.
    if (!initCard("KXTutorialNarrativeScreen", Sources())) return false;
    setTextOnButton();
    setTutorialNarrativeText();
    return true;
}

void KXTutorialNarrativeScreen::setTextOnButton() {
    putButtonText(copyText(buttonTextId(stage)), "FATAL ERROR: strButtonText can not be an empty string");
}

void KXTutorialNarrativeScreen::setTutorialNarrativeText() {
    putBodyText(copyText(bodyTextId(stage)), kBodySize, kBodyWidth, kBodyHeight,
                "FATAL ERROR: strLevelObjectiveText can not be an empty string");
    const std::string avatar = avatarPicture(stage);
    // The other stages keep the layout's avatar.
    if (!avatar.empty()) setSpritePicture(kAvatarName, avatar);
}

void KXTutorialNarrativeScreen::narrativeButtonCallback(eng::Ref*) {
    if (funcLogFlurryEvent) {
        // Only the first and last stages have an analytics event; the two between them just log
        // the warning. With or without the functor, the card goes on to send its event and leave.
        if (stage == TUTORIAL_STAGE_WELCOME)
            funcLogFlurryEvent("First_Game_Start_Next", nullptr, false);
        else if (stage == TUTORIAL_STAGE_END)
            funcLogFlurryEvent("Tutorial_finish_continue", nullptr, false);
        else
            eng::log("WARNING: KXTutorialNarrativeScreen::narrativeButtonCallback. Not Logging Flurry event!");
    } else {
        eng::log(
            "ERROR: KXTutorialNarrativeScreen::narrativeButtonCallback failed to find the m_funcLogFlurryEvent "
            "functor.");
    }
    // The tutorial hears the tap while the card is still in place; it may
    // already have replaced the scene when the card goes. The card outlives
    // its button's call to the end of the frame.
    retain();
    // Sent synchronously, so TutorialScreen's next step runs inside this call. The retain above
    // pairs with the autorelease below, which keeps the members valid through the removal.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kTappedEvent);
    removeFromParentAndCleanup(true);
    autorelease();
}
