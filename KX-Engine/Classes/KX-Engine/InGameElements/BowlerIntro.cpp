/*
 * Builds the bowler card as a queue of steps: first the layout, then one step that fills it in.
 * init runs the whole queue at once, while createInSteps leaves it for buildNextStep to work
 * through. Filling in chooses by level type between an event logo and the current bowler, whose
 * texts and pictures come from his player data and from the table entry of his bowl style. Missing
 * labels, pictures or player data leave gaps in the card but do not make it fail.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlerIntro.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
// Positions inside the panel, since addPanelPicture makes each picture a child of it.
const eng::Vec2 kHoldPosition(250, 318);
const eng::Vec2 kMovementPosition(577, 559);
const eng::Vec2 kPacePosition(934, 559);
// The layout's elements built in one step of a build over frames.
constexpr size_t kElementsAStep = 6;

// The event logo that stands in for the bowler; null for the other level types.
const char* eventLogoFor(level_type type) {
    switch (type) {
        case LEVEL_TYPE_SIX_DERBY:
            return "BowlerIntro/LOGO_Event_Six_Derby.png";
        case LEVEL_TYPE_TIME_ATTACK:
            return "BowlerIntro/LOGO_Event_Time_Attack.png";
        case LEVEL_TYPE_NO_DOTS:
            return "BowlerIntro/LOGO_Event_No_Dots.png";
        default:
            return nullptr;
    }
}
}  // namespace

BowlerIntro* BowlerIntro::create(const std::string& description) {
    return eng::create<BowlerIntro>([](BowlerIntro* card, const std::string& text) { return card->init(text); },
                                    description);
}

BowlerIntro::~BowlerIntro() {
    // Balances the retain in loadScreenAssets; panel is not released because the scene graph owns
    // it.
    eng::safeRelease(bowlCodes);
    eng::log("DESTRUCTOR FINISH: BowlerIntro");
}

BowlerIntro* BowlerIntro::createInSteps(const std::string& description) {
    return eng::create<BowlerIntro>(
        [](BowlerIntro* card, const std::string& text) { return card->prepareBuild(text, true); }, description);
}

bool BowlerIntro::init(const std::string& description) {
    if (!prepareBuild(description, false)) return false;
    build.runAll();
    return true;
}

// Only queues the work. The layout has to come first, as the second step finds the panel and
// labels by name.
bool BowlerIntro::prepareBuild(const std::string& description, bool overFrames) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    matchStartData = Match::getInstance()->getMatchStartData();
    screenName = SCREEN_BOWLER_INTRO;
    build.addLayout(this, kLayoutName, overFrames, kElementsAStep);
    // The description is captured by value because the step may run frames later, when the
    // caller's string may be gone.
    build.add([this, description] {
        startTransitionWithOrientation(false);
        loadScreenAssets(description);
        removeLayerOffset();
        return true;
    });
    return true;
}

void BowlerIntro::loadScreenAssets(const std::string& description) {
    panel = dynamic_cast<eng::Sprite*>(getElement(kPanelName));
    // Without match data the level counts as a tutorial, which has no logo, so the card goes on to
    // show the bowler.
    const level_type type = matchStartData ? matchStartData->getLevelType() : LEVEL_TYPE_TUTORIAL;
    if (const char* logo = eventLogoFor(type)) {
        if (panel) panel->setTexture(logo);
    } else {
        if (eng::Dictionary* codes = packagedBowlCodes()) {
            // Retained before the old table is released, so a repeated call that gets the same
            // table back cannot free it in between.
            codes->retain();
            eng::safeRelease(bowlCodes);
            bowlCodes = codes;
        }
        // With no table loaded this passes null, which showBowlerData logs before leaving the
        // layout's texts as they are.
        showBowlerData(bowlCodes);
    }
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kDescriptionLabelName))) {
        label->setString(description);
        label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    }
}

void BowlerIntro::showBowlerData(eng::Dictionary* table) {
    if (!table) {
        eng::log("ERROR: Invalid input argument passed to BowlerIntro::showBowlerData");
        return;
    }
    Player* bowler = TManager::getInstance()->getHudCurrentBolwer();
    CPlayerData* data = bowler ? bowler->getPlayerData() : nullptr;
    if (!data || !panel) return;
    setLabelText(kNameLabelName, toupper(data->getFirstName() + " " + data->getLastName()));

    // A style the table does not know keeps the layout's texts and adds no pictures.
    auto* entry = table->get<eng::Dictionary>(data->getBowlStyle(false));
    if (!entry) return;
    const std::string hand = data->getBowlHand();
    // A hand of "left" and an entry name of "swing" give "LEFT ARM SWING".
    setLabelText(kStyleLabelName, toupper(toupper(hand) + " ARM " + entry->textForKey("name")));
    // The comparison is exact: a hand other than "left" is treated as right.
    const bool leftArm = hand == "left";
    const float direction = leftArm ? -1.0f : 1.0f;

    std::string ballColour = matchStartData ? matchStartData->getStadiumVisualDetails().getBallColorString() : "";
    const BowlerPictures pictures = picturesFor(entry, leftArm, ballColour);
    // Skin, ball, then the hand drawn over both; mirrored for a left-arm bowler.
    for (size_t i = 0; i < 3; ++i) {
        eng::Sprite* picture = addPanelPicture(pictures.hold[i], kHoldPosition);
        if (!picture) continue;
        // The anchor is at the middle of the bottom edge, so a horizontal scale of -1 flips the
        // picture about its own centre line and it stays in place.
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        picture->setScaleX(direction);
        // Only the skin layer is tinted; the ball and hand keep the colours of their files.
        if (i == 0) picture->setColor(convertToColorFromHEX(data->getPlayerSkin()));
    }

    addPanelPicture(pictures.movement, kMovementPosition);
    setLabelText(kMovementLabelName, toupper(entry->textForKey("movement_label")));
    addPanelPicture(pictures.pace, kPacePosition);
    setLabelText(kPaceLabelName, toupper(entry->textForKey("pace_label")));

    // A rating of 0 counts as no rating and shows no badge, even when the level has ratings
    // enabled.
    if (matchStartData && matchStartData->isBowlerRatingEnabled() && data->getBowlRating() != 0) {
        eng::Sprite* badge = eng::Sprite::create(std::string(kPictureFolder) + kRatingBadge);
        if (badge) {
            badge->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
            // The top left corner of the badge is pinned to the top left corner of the panel,
            // whatever the panel's height.
            badge->setPosition(0.0f, panel->getContentSize().height);
            panel->addChild(badge);
        }
    }
}

// Composes file names only and loads nothing. A hold_asset of "grip" with an empty colour gives
// "BowlerIntro/grip_skin.png", "BowlerIntro/grip_ball_white.png" and
// "BowlerIntro/grip_render.png". Movement has a separate picture for each arm, so unlike the hold
// it is not mirrored. A null entry gives empty names.
BowlerIntro::BowlerPictures BowlerIntro::picturesFor(eng::Dictionary* entry, bool leftArm,
                                                     const std::string& ballColour) {
    BowlerPictures pictures;
    if (!entry) return pictures;
    const std::string stem = std::string(kPictureFolder) + entry->textForKey("hold_asset");
    pictures.hold[0] = stem + "_skin.png";
    pictures.hold[1] = stem + "_ball_" + (ballColour.empty() ? std::string("white") : ballColour) + ".png";
    pictures.hold[2] = stem + "_render.png";
    const char* movementKey = leftArm ? "movement_asset_left" : "movement_asset_right";
    pictures.movement = std::string(kPictureFolder) + entry->textForKey(movementKey) + ".png";
    pictures.pace = std::string(kPictureFolder) + entry->textForKey("pace_asset") + ".png";
    return pictures;
}

// Needs a panel: it is used here without a check, and showBowlerData returns early when there is
// none.
eng::Sprite* BowlerIntro::addPanelPicture(const std::string& file, const eng::Vec2& position) {
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) return nullptr;
    picture->setPosition(position);
    panel->addChild(picture);
    return picture;
}

void BowlerIntro::setLabelText(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(getElement(name))) label->setString(text);
}

// Gives null when the context does not carry BowlerIntroArguments.
UIOverlay* BowlerIntro::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<BowlerIntroArguments>(context, "BowlerIntro::create");
    return arguments ? create(arguments->description) : nullptr;
}
