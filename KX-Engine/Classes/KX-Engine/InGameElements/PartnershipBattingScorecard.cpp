/*
 * Fills a batting card with the figures of the two batsmen, the team score and the overs, and sets
 * an animated avatar on either side. One queue of steps serves both ways of building: init runs it
 * through at once, while createInSteps leaves it to the owner. The order matters: addElement
 * collects the labels as the layout is built, the figures are then written into them, and the
 * avatars follow.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/PartnershipBattingScorecard.h"

#include <string>

#include "Classes/Screens/LayoutElement.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/DataTree.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"

namespace {
constexpr float kAvatarScale = 0.54f;
constexpr float kAvatarY = 0.665f;
// The two positions add up to 1, so the avatars stand at equal distances from the middle: at 271
// and 729 in an area 1000 wide.
constexpr float kOrselAvatarX = 0.271f;
constexpr float kTavinAvatarX = 0.729f;
constexpr int kAvatarZOrder = 2;
// The layout's elements built in one step of a build over frames.
constexpr size_t kElementsAStep = 5;

// The text "%i" gives.
void setNumber(eng::Label* label, int value) {
    // A label the layout does not provide is passed over.
    if (label) label->setString(std::to_string(value));
}
}  // namespace

PartnershipBattingScorecard::~PartnershipBattingScorecard() {
    eng::log("DESTRUCTOR FINISH: PartnershipBattingScorecard");
}

// The card comes back with its steps queued and nothing laid out; it has to be stepped to the end
// before it is shown.
PartnershipBattingScorecard* PartnershipBattingScorecard::createInSteps() {
    return eng::create<PartnershipBattingScorecard>(
        [](PartnershipBattingScorecard* card) { return card->prepareBuild(true); });
}

bool PartnershipBattingScorecard::init() {
    if (!prepareBuild(false)) return false;
    build.runAll();
    return true;
}

// Queues the steps without running them. False means that the base class could not be set up, and
// then nothing is queued.
bool PartnershipBattingScorecard::prepareBuild(bool overFrames) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    screenName = SCREEN_PARTNERSHIP_BATTING_SCORECARD;
    build.addLayout(this, kLayoutName, overFrames, kElementsAStep);
    // Must follow the layout step, since the labels are null until their elements have been built.
    build.add([this] {
        startTransitionWithOrientation(false);
        fillFigures();
        return true;
    });
    build.add([this] {
        addAvatars();
        removeLayerOffset();
        return true;
    });
    return true;
}

void PartnershipBattingScorecard::addElement(eng::Dictionary* element, eng::Node* parent) {
    // The base class goes first because the lookup below needs the node to be stored under its
    // name already.
    KXBaseLayer::addElement(element, parent);
    const LayoutElement* reading = LayoutElement::of(element);
    if (!reading) return;
    // The node just kept under a name this card shows its figures on.
    const std::string& name = reading->name;
    // Pairs a layout name with the member that keeps its node. A row fills either the label or the
    // sprite column and leaves the other null. A new figure needs a row here as well as its
    // member.
    const struct {
        const char* name;
        eng::Label** label;
        eng::Sprite** sprite;
    } kFields[] = {
        {kOrselScoreName, &orselScore, nullptr},       {kOrselBallsName, &orselBalls, nullptr},
        {kOrselFoursName, &orselFours, nullptr},       {kOrselSixesName, &orselSixes, nullptr},
        {kTavinScoreName, &tavinScore, nullptr},       {kTavinBallsName, &tavinBalls, nullptr},
        {kTavinFoursName, &tavinFours, nullptr},       {kTavinSixesName, &tavinSixes, nullptr},
        {kTeamScoreName, &teamScore, nullptr},         {kOversName, &overs, nullptr},
        {kOrselOnStrikeName, nullptr, &orselOnStrike}, {kTavinOnStrikeName, nullptr, &tavinOnStrike},
    };
    for (const auto& field : kFields) {
        if (name != field.name) continue;
        eng::Node* node = getElement(name);
        // A node of another kind leaves the member null, and the code that writes the figures
        // checks for that.
        if (field.label) *field.label = dynamic_cast<eng::Label*>(node);
        if (field.sprite) *field.sprite = dynamic_cast<eng::Sprite*>(node);
        return;
    }
}

// Picks the side by who the player is, not by who is on strike, so a batsman keeps his column when
// the strike changes. Returns false, with nothing written, when data or stats are missing or the
// player is neither of the two.
bool PartnershipBattingScorecard::showFigures(Player* batsman, bool onStrike) {
    CPlayerData* data = batsman ? batsman->getPlayerData() : nullptr;
    BattingStats* stats = batsman ? batsman->getBattingStats() : nullptr;
    if (!data || !stats) return false;
    const UserPlayerType type = data->getPlayerType();
    if (type != USER_PLAYER_TYPE_ORSEL && type != USER_PLAYER_TYPE_TAVIN) return false;
    const bool orsel = type == USER_PLAYER_TYPE_ORSEL;
    setNumber(orsel ? orselScore : tavinScore, stats->getScore());
    setNumber(orsel ? orselBalls : tavinBalls, stats->getBallsFaced());
    setNumber(orsel ? orselFours : tavinFours, stats->getFoursHit());
    setNumber(orsel ? orselSixes : tavinSixes, stats->getSixesHit());
    // The striker's call sets both markers: with Orsel on strike his is shown and Tavin's hidden.
    // The non-striker's call leaves them alone, or it would undo this.
    if (onStrike) {
        if (orselOnStrike) orselOnStrike->setVisible(orsel);
        if (tavinOnStrike) tavinOnStrike->setVisible(!orsel);
    }
    return true;
}

void PartnershipBattingScorecard::fillFigures() {
    TManager* teams = TManager::getInstance();
    showFigures(teams->getOnStrikeBatsman(), true);
    showFigures(teams->getNonStrikerBatsman(), false);
    Match* match = Match::getInstance();
    // A score of 45 with 3 wickets down reads "SCORE 45 FOR 3".
    if (teamScore)
        teamScore->setString(eng::format("SCORE %u FOR %u", match->getMatchScore(), match->getWicketsFallen()));
    if (overs) {
        // Three completed overs and ball number 2 read "OVERS 3.2"; the part after the point
        // counts balls, not tenths.
        overs->setString(eng::format("OVERS %u.%u", match->getOversCompleted(), match->getBallNumber()));
        overs->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    }
}

void PartnershipBattingScorecard::addAvatars() {
    const eng::Size area = ScreenState::getInstance()->getVisibleSize(false);
    if (auto* orsel = eng::SkeletonAnimation::create(kAvatarSkeleton, kAvatarAtlas, 1.0f)) {
        orsel->setPosition(kOrselAvatarX * area.width, kAvatarY * area.height);
        orsel->setScale(kAvatarScale);
        safeAreaLayer->addChild(orsel, kAvatarZOrder);
        orsel->setSkin("Orsel");
        orsel->setAnimation(0, kIdleAnimation, true);
    }
    if (auto* tavin = eng::SkeletonAnimation::create(kAvatarSkeleton, kAvatarAtlas, 1.0f)) {
        tavin->setPosition(kTavinAvatarX * area.width, kAvatarY * area.height);
        tavin->setScaleY(kAvatarScale);
        // The negative x scale mirrors the second avatar at the same size, so the pair are turned
        // opposite ways.
        tavin->setScaleX(-kAvatarScale);
        safeAreaLayer->addChild(tavin, kAvatarZOrder);
        // The delayed start finds the avatar again by this name.
        tavin->setName(kTavinAvatarName);
        tavin->setSkin("Tavin");
    }
    // The second avatar starts later, so that the two idle out of step.
    scheduleOnce([this](float dt) { animateTavinAvatarWithDelay(dt); }, kTavinAvatarDelay,
                 "animateTavinAvatarWithDelay");
}

void PartnershipBattingScorecard::animateTavinAvatarWithDelay(float) {
    // Looked up afresh rather than kept in a member, so nothing happens if the avatar was never
    // created.
    if (auto* tavin = dynamic_cast<eng::SkeletonAnimation*>(safeAreaLayer->getChildByName(kTavinAvatarName)))
        tavin->setAnimation(0, kIdleAnimation, true);
}

// Takes nothing from the context: the card reads its figures from the match and team singletons.
UIOverlay* PartnershipBattingScorecard::createFromContext(const ScreenContext&) { return create(); }
