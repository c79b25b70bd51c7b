/*
 * Fills a popup built from the layout with the details of one level and reports how it is closed.
 * prepareScreen retains the level, and screenStarted then sets the header picture, the texts, the
 * personal best, the stumps and a random avatar. Elements are looked up by layout name, and one
 * that is missing or of another type is passed over. Play and back log their event first and then
 * hand control to the shell through changeScreenButtonCallback. The level pointer also tells the
 * destructor whether there is a closing to announce.
 */
#include "Classes/Screens/Challenge/KXChallengePreGameScreen.h"

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace {

// Two names for closing a popup of a level other than the tutorial; backButtonPressed picks one of
// them.
constexpr const char* kFirstCloseEvent = "First_L1_Challenge_1slog_Close(Back)";
constexpr const char* kRepeatCloseEvent = "Challenge_slog_Close(Back)";

// Sent when the popup opens and again from its destructor, so listeners hear of both changes.
void dispatchScreenHop() {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(KXChallengePreGameScreen::kScreenHopEvent);
}

}  // namespace

UIOverlay* KXChallengePreGameScreen::createFromContext(const ScreenContext& context) {
    // prepareScreen reads the arguments with std::get, which throws when another alternative is
    // held, so their type is checked here first.
    if (!screenArguments<ChallengePreGameArguments>(context, "KXChallengePreGameScreen::create")) return nullptr;
    KXChallengePreGameScreen* screen = makeScreen<KXChallengePreGameScreen>(SCREEN_LEVEL_PRE_GAME, context);
    if (screen) dispatchScreenHop();
    return screen;
}

KXChallengePreGameScreen::~KXChallengePreGameScreen() {
    // Only a popup that was built announced itself.
    if (level) {
        level->release();
        dispatchScreenHop();
    }
}

bool KXChallengePreGameScreen::prepareScreen(const ScreenContext& context) {
    CLevelData* shown = std::get<ChallengePreGameArguments>(context.arguments).level;
    // Refusing here leaves the level member null, so the destructor neither releases anything nor
    // sends the event.
    if (!shown) {
        eng::log("ERROR: Invalid input argument passed to KXChallengePreGameScreen::init");
        return false;
    }
    // The level manager owns it; a rebuilt catalogue must not leave the popup without it.
    level = shown;
    level->retain();
    return true;
}

void KXChallengePreGameScreen::screenStarted() {
    blockTouchesToLowerLayers(true);
    settingHeaderTexture(level);
    addingLevelDetails(level);
    // The lowest random bit gives both avatars even odds. Only the texture changes: the element
    // keeps its layout name, whichever batsman it shows.
    const bool tavin = (eng::random::uniform32() & 1u) == 1u;
    if (auto* avatar = dynamic_cast<eng::Sprite*>(getElement(kAvatarName)))
        avatar->setTexture(tavin ? "AVATAR_Tavin_Narrative.png" : "AVATAR_Orsel_Narrative.png");
}

// The result lacks the extension, which settingHeaderTexture adds: LEVEL_TYPE_CHASE ends up as
// "PANEL_PreGame_Header_Chase.png". An empty result makes that method log an error and leave the
// layout's own header in place.
std::string KXChallengePreGameScreen::headerTextureFor(level_type type) {
    switch (type) {
        case LEVEL_TYPE_TUTORIAL:
            return "PANEL_PreGame_Header_Tutorial";
        case LEVEL_TYPE_SLOG:
            return "PANEL_PreGame_Header_Slog";
        case LEVEL_TYPE_SURVIVE:
            return "PANEL_PreGame_Header_Survive";
        case LEVEL_TYPE_CHASE:
            return "PANEL_PreGame_Header_Chase";
        case LEVEL_TYPE_BOUNDARIES:
            return "PANEL_PreGame_Header_Boundaries";
        case LEVEL_TYPE_SIXES:
            return "PANEL_PreGame_Header_Sixes";
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return "PANEL_PreGame_Header_Consecutive_Boundaries";
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return "PANEL_PreGame_Header_Consecutive_Sixes";
        case LEVEL_TYPE_NO_DOTS:
            return "PANEL_PreGame_Header_No_Dots";
        case LEVEL_TYPE_SIX_DERBY:
            return "PANEL_PreGame_Header_Six_Derby";
        case LEVEL_TYPE_TIME_ATTACK:
            return "PANEL_PreGame_Header_Time_Attack";
        // The four individual slog types differ in who bats but share one header.
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return "PANEL_PreGame_Header_Individual_Slog";
        default:
            return std::string();
    }
}

// For last man standing 1 becomes "1st", 3 "3rd" and 4 "4th"; for other types a best of 36 stays
// "36".
std::string KXChallengePreGameScreen::personalBestText(level_type type, int best) {
    const char* suffix = "";
    if (type == LEVEL_TYPE_LAST_MAN_STANDING) suffix = best == 1 ? "st" : best == 2 ? "nd" : best == 3 ? "rd" : "th";
    return eng::String::createWithFormat("%d%s", best, suffix)->getText();
}

// The header element is named after the boundaries picture but serves each type; its name stays
// the same when the texture changes, so later lookups by kHeaderName still find it.
void KXChallengePreGameScreen::settingHeaderTexture(CLevelData* shown) {
    const std::string header = shown ? headerTextureFor(shown->getLevelType()) : std::string();
    if (header.empty()) {
        eng::log("ERROR: Invalid Level Type [KXChallengePreGameScreen]");
        return;
    }
    if (auto* sprite = dynamic_cast<eng::Sprite*>(getElement(kHeaderName)))
        sprite->setTexture(eng::String::createWithFormat("%s.png", header.c_str())->getText());
}

void KXChallengePreGameScreen::addingLevelDetails(CLevelData* shown) {
    if (!shown) return;
    eng::Node* panel = getElement(kPanelName);
    if (auto* description = dynamic_cast<eng::Label*>(getElement(kDescriptionName))) {
        description->setString(shown->getLevelDescription());
        description->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
        // The text box is a share of the panel: a panel of 1000 by 800 gives 850 by 320. Without a
        // panel the label keeps the size it had.
        if (panel)
            description->setDimensions(0.85f * panel->getContentSize().width, 0.4f * panel->getContentSize().height);
    }
    if (auto* name = dynamic_cast<eng::Label*>(getElement(kLevelNameName))) name->setString(shown->getLevelName());
    if (auto* number = dynamic_cast<eng::Label*>(getElement(kLevelNumberName)))
        number->setString(eng::String::createWithFormat("%u", shown->getLevelNumber())->getText());
    eng::Node* header = getElement(kHeaderName);
    // This label is not in the layout. It becomes a child of the header, so its place is a
    // fraction of the header's size: 400 by 100 puts it at (220, 32).
    eng::Label* best = createLabel(personalBestText(shown->getLevelType(), static_cast<int>(shown->getPersonalBest())),
                                   FONT_SIZE_BODY_XL, FONT_STYLE_0, eng::Color3B::BLACK, KXLayoutManager::kLabelFont);
    if (best && header) {
        const eng::Size& size = header->getContentSize();
        best->setName(kBestLabelName);
        best->setPosition(eng::Vec2(0.55f * size.width, 0.32f * size.height));
        header->addChild(best);
    }
    addingStarsForSelectedLevel(static_cast<int>(shown->getStarsEarned()));
}

void KXChallengePreGameScreen::addingStarsForSelectedLevel(int stars) {
    eng::Node* header = getElement(kHeaderName);
    // The count is part of the picture's name, and 1 to 3 are accepted. A level without stars
    // therefore shows no stumps.
    if (stars < 1 || stars > 3 || !header) return;
    eng::Sprite* stumps =
        eng::Sprite::create(eng::String::createWithFormat("ICON_Stump_Large-%d.png", stars)->getText());
    if (!stumps) return;
    const eng::Size box = header->getBoundingBox().size;
    stumps->setName(kStumpsName);
    stumps->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Near the left edge at half height: a box 400 wide and 100 high gives (58, 50).
    stumps->setPosition(eng::Vec2(0.145f * box.width, 0.5f * box.height));
    header->addChild(stumps);
}

void KXChallengePreGameScreen::playButtonPressCallback(eng::Ref* sender) {
    // Logged before the shell gets control, as the change of screen may close this popup.
    KXCommonController::getInstance()->logChallengeStartEvent("Level_Play", 0, "0.0");
    changeScreenButtonCallback(sender);
}

// The close event depends on the level. Other than the tutorial, the first-close name is used
// while the wrapper reports it available, and after that the repeat name with the number of
// unlocked challenges. The tutorial, or a popup without a level, sends "Tutorial_Close". A missing
// analytics function never stops the popup from closing.
void KXChallengePreGameScreen::backButtonPressed(eng::Ref* sender) {
    if (level && level->getLevelType() != LEVEL_TYPE_TUTORIAL) {
        if (KXFlurryWrapper::getInstance()->isEventAvailable(kFirstCloseEvent)) {
            if (funcLogFlurryEvent) funcLogFlurryEvent(kFirstCloseEvent, nullptr, false);
        } else if (funcLogFlurryEvent) {
            eng::Dictionary* parameters = eng::Dictionary::create();
            // The count travels as text, so 12 unlocked challenges are sent as "12".
            parameters->setObject(eng::String::createWithFormat("%u", unlockedChallenges()), "level_complete");
            funcLogFlurryEvent(kRepeatCloseEvent, parameters, false);
        }
    } else if (funcLogFlurryEvent) {
        funcLogFlurryEvent("Tutorial_Close", nullptr, false);
    } else {
        eng::log("Error: m_funcLogFlurryEvent is null - KXChallengePreGameScreen::backButtonPressed");
    }
    // Sent for each kind of level, whichever branch ran above.
    KXCommonController::getInstance()->logChallengeStartEvent("Level_Close", 0, "0.0");
    changeScreenButtonCallback(sender);
}
