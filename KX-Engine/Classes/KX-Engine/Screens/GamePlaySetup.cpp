// GamePlay: the set-up one second after entering the stage, and the stadium
// with its pictures and characters.
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/MatchBooking.h"
#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlerIntro.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PartnershipBattingScorecard.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "KX-Engine/Classes/KX-Engine/Screens/MatchWarmUp.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

// Z orders compare only between siblings. This one and kResultAnimatorZOrder place children of the
// scene, so the result animator at 20 lies over the whole game layer at 3; the others are used
// inside the stadium layer.
const int kGameLayerZOrder = 3;
const int kBallZOrder = 3;
const int kUmpireZOrder = 1;
const int kBowlerZOrder = 3;
const int kNonStrikerZOrder = 3;
// One above the bowler, ball and non-striker at 3, and one below the batting stumps, which
// setupStadium adds at 5.
const int kStrikerZOrder = 4;
const int kResultAnimatorZOrder = 20;

// The five fielders in the scene's order: scale, fielding position and offset from the visible centre.
struct FielderPlace {
    // Goes to Fielder::create and, through makeAssetWarmUp, to the skeleton preload, so both must
    // keep reading it from this one table.
    float scale;
    FielderPosition position;
    float dx, dy;
};
const FielderPlace kFielderPlaces[] = {
    {0.6f, FIELDER_POSITION_MID_OFF, 320.0f, 40.0f}, {0.7f, FIELDER_POSITION_MID_ON, -370.0f, 15.0f},
    {0.38f, FIELDER_POSITION_LONG_ON, 0.0f, 74.0f},  {0.6f, FIELDER_POSITION_MID_WICKET, -930.0f, 40.0f},
    {0.8f, FIELDER_POSITION_COVER, 845.0f, -15.0f},
};

const char* const kStadiumFolder = "Stadium/";
const char* const kFootworkPicture = "GRAPHIC_Footwork_Indicator.png";
// The three prefixes go in front of the same venue file name: with "X.png" the pictures are
// "Stadium/Bowling_X.png", "Stadium/Batting_X.png" and "Stadium/Batting_Broken_X.png".
const char* const kBowlingStumpsPrefix = "Bowling_";
const char* const kBattingStumpsPrefix = "Batting_";
const char* const kBrokenStumpsPrefix = "Batting_Broken_";
// The stumps animation of the challenge result screen.
const char* const kChallengeResultSkeleton = "gameSummary";

// A stadium picture centred at its offset from the stadium layer's centre; null (logged) when it is missing.
eng::Sprite* addPicture(eng::Node* stadiumLayer, const std::string& file, float dy, int zOrder) {
    eng::Sprite* picture = eng::Sprite::create(kStadiumFolder + file);
    if (!picture) {
        eng::log("GamePlay::setupStadium: no picture \"Stadium/%s\"", file.c_str());
        return nullptr;
    }
    const eng::Size size = stadiumLayer->getContentSize();
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The offset counts from the middle: in a layer 1000 high, a dy of -439 puts the picture's
    // centre at y = 500 - 439 = 61.
    picture->setPosition(size.width / 2.0f, size.height / 2.0f + dy);
    stadiumLayer->addChild(picture, zOrder);
    return picture;
}

}  // namespace

// Builds from the back forwards: the game layer must exist before setupStadium adds to it, and the
// game type hides objects only once the stadium, controls, timing bar and pause button have been
// set up.
void GamePlay::setupGameplayScene(float) {
    // The game type's first hook runs before the game layer and the characters are created below,
    // so it can't count on them; its second one, at the end of setupStadium, can.
    if (gameType) gameType->setupGameplayScene(this);
    KXSoundManager* sounds = KXSoundManager::sharedManager();
    sounds->switchSoundEffects(false);
    sounds->stopBackgroundMusic(1.5f);
    // Starts 0.35 seconds after the 1.5 passed to the stop above has run out; shortening one
    // without the other can make the two overlap.
    scheduleOnce([this](float dt) { playBackgroundMusic(dt); }, 1.85f, "playBackgroundMusic");

    gameLayer = eng::Layer::create();
    // A reference of the scene's own, besides the one that comes with addChild: the layer outlives
    // its removal from the tree until this one is released as well.
    gameLayer->retain();
    addChild(gameLayer, kGameLayerZOrder);
    setupStadium();
    setupControls();
    setupTimingBar();
    setupInGamePauseButton();
    if (gameType) gameType->hideIngameObjectsBasedOnLevelType(this);

    isPauseRequested = false;
    schedule([this](float dt) { timerOneSecondTick(dt); }, 1.0f, "timerOneSecondTick");
}

// Fills one layer with pictures and characters. A picture or character that can't be created
// leaves its member null and the rest is still built, which is why later users test these members
// first.
void GamePlay::setupStadium() {
    eng::Layer* stadiumLayer = eng::Layer::create();
    gameLayer->addChild(stadiumLayer);
    const CStadium venue = stadium();
    // The backdrop pictures all share z order 0, so only the order of these calls tells them
    // apart: sky first, then stadium, field, sight screen, fence and pitch. Keep that order when
    // adding one.
    skyBackground = addPicture(stadiumLayer, venue.getSkyBGImageFile(), 532.0f, 0);
    stadiumBackground = addPicture(stadiumLayer, venue.getStadiumBGImageFile(), 530.0f, 0);
    addPicture(stadiumLayer, venue.getFieldBGImageFile(), -439.0f, 0);
    addPicture(stadiumLayer, venue.getSightScreenBGImageFile(), 203.0f, 0);
    fenceBackground = addPicture(stadiumLayer, venue.getFenceBGImageFile(), 79.0f, 0);
    addPicture(stadiumLayer, venue.getPitchBGImageFile(), 146.0f, 0);
    footworkIndicator = addPicture(stadiumLayer, kFootworkPicture, -390.0f, 0);
    // Stays in the tree but can't be seen until its opacity is raised.
    if (footworkIndicator) footworkIndicator->setOpacity(0);

    umpire = Umpire::create(venue.getBallColorString());
    if (umpire) stadiumLayer->addChild(umpire, kUmpireZOrder);

    // Z order 2 sets these stumps in front of the umpire at 1 and behind the bowler and ball at 3.
    bowlingStumps = addPicture(stadiumLayer, kBowlingStumpsPrefix + venue.getStumpsBGImageFile(), 11.0f, 2);
    // The bowled effect shows this picture mid-delivery: have it loaded beforehand.
    const std::string brokenStumps = kStadiumFolder + (kBrokenStumpsPrefix + venue.getStumpsBGImageFile());
    eng::TextureCache* textures = eng::Director::getInstance()->getTextureCache();
    // Takes the full path, folder included, whereas addPicture puts the folder in front itself.
    textures->addImage(brokenStumps);
    setupAllFielders(stadiumLayer);

    bowler = Bowler::create();
    if (bowler) {
        bowler->colorBowler();
        bowler->colorBowlerSkin();
        stadiumLayer->addChild(bowler, kBowlerZOrder);
    }

    ball = Ball::create(venue.getBallColorString());
    if (ball) stadiumLayer->addChild(ball, kBallZOrder);

    nonStriker = Batsman::create(BATSMAN_TYPE_NON_STRIKER);
    if (nonStriker) {
        nonStriker->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // A fixed point in the layer's own coordinates, not an offset from its centre as for the
        // pictures.
        nonStriker->setPosition(100.0f, 110.0f);
        nonStriker->setScale(0.3f);
        stadiumLayer->addChild(nonStriker, kNonStrikerZOrder);
    }
    batsman = Batsman::create(BATSMAN_TYPE_STRIKER);
    if (batsman) {
        batsman->setVisible(true);
        batsman->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        stadiumLayer->addChild(batsman, kStrikerZOrder);
    }
    // Outside the test above on purpose of effect: when no striker could be created, the game
    // state is handed null rather than left with an earlier figure.
    if (gameState) gameState->setStrikerFigure(batsman);

    battingStumps = addPicture(stadiumLayer, kBattingStumpsPrefix + venue.getStumpsBGImageFile(), -318.0f, 5);
    textures->addImage(brokenStumps);

    createScoreResultAnimator();
    // Comes last so that the game type finds the layer filled and the members set.
    if (gameType) gameType->setupStadium(stadiumLayer);
}

// Appends to the fielders list without emptying it, so a second call would add another set to both
// the list and the layer.
void GamePlay::setupAllFielders(eng::Node* stadiumLayer) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size size = director->getVisibleSize();
    // With a visible area of 1136 by 640 at origin 0,0 the centre is 568,320: mid-off stands at
    // 888,360, while mid-wicket's x is 568 - 930 = -362, outside the view at the left.
    const eng::Vec2 centre(origin.x + size.width / 2.0f, origin.y + size.height / 2.0f);
    for (const FielderPlace& place : kFielderPlaces) {
        Fielder* fielder = Fielder::create(place.scale);
        // A fielder that fails is left out, so the list holds no nulls, but an index into it need
        // not match the row of kFielderPlaces.
        if (!fielder) continue;
        fielder->setFielderPosition(place.position);
        fielder->colorFielder();
        fielder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        fielder->setPosition(centre.x + place.dx, centre.y + place.dy);
        stadiumLayer->addChild(fielder, 0);
        fielders.push_back(fielder);
    }
}

void GamePlay::resetAllFielders() {
    for (Fielder* fielder : fielders) fielder->setToDefaultPose();
}

// Replaces the ball in place: the new one gets the old one's parent and z order. With no ball to
// replace, it goes straight into the game layer, not the stadium layer.
void GamePlay::createBall() {
    eng::Node* parent = ball ? ball->getParent() : gameLayer;
    const int zOrder = ball ? ball->getLocalZOrder() : kBallZOrder;
    // Parent and z order are read before this, as the removal may free the old ball.
    if (ball && parent) parent->removeChild(ball, true);
    ball = Ball::create(stadium().getBallColorString());
    if (ball && parent) parent->addChild(ball, zOrder);
}

// Serves both the first creation, where the animator goes on the scene itself at z order 20, and
// later replacements, which keep the parent and z order of the one they replace.
void GamePlay::createScoreResultAnimator() {
    eng::Node* parent = scoreResultAnimator ? scoreResultAnimator->getParent() : this;
    const int zOrder = scoreResultAnimator ? scoreResultAnimator->getLocalZOrder() : kResultAnimatorZOrder;
    if (scoreResultAnimator) {
        scoreResultAnimator->stop();
        if (parent) parent->removeChild(scoreResultAnimator, true);
    }
    scoreResultAnimator = ScoreResultAnimator::create();
    // The old animator is already gone here, so after a failure the member is null and the next
    // call starts again from the defaults.
    if (!scoreResultAnimator) return;
    scoreResultAnimator->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    if (parent) parent->addChild(scoreResultAnimator, zOrder);
}

// The flag concerns the striker alone and takes effect after his animation is reset. Fielders are
// reset separately, by resetAllFielders.
void GamePlay::resetCharacterAnimations(bool strikerToDefaultPose) {
    if (bowler) bowler->resetBowlerAnimation();
    if (batsman) {
        batsman->resetBatsmanAnimation();
        if (strikerToDefaultPose) batsman->setBatsmanToDefaultPose();
    }
    if (umpire) umpire->resetUmpireAnimation();
}

// Must name the same files as setupStadium loads, broken stumps included; a picture added only
// there would first be read during the set-up.
std::vector<std::string> GamePlay::stadiumPictureFiles() const {
    const CStadium venue = stadium();
    const std::string stumps = venue.getStumpsBGImageFile();
    std::vector<std::string> files;
    // The braces need elements of one type, hence the footwork name made a std::string; the
    // temporaries live until the loop ends.
    for (const std::string& file :
         {venue.getSkyBGImageFile(), venue.getStadiumBGImageFile(), venue.getFieldBGImageFile(),
          venue.getSightScreenBGImageFile(), venue.getFenceBGImageFile(), venue.getPitchBGImageFile(),
          std::string(kFootworkPicture), kBowlingStumpsPrefix + stumps, kBrokenStumpsPrefix + stumps,
          kBattingStumpsPrefix + stumps})
        files.push_back(kStadiumFolder + file);
    return files;
}

// Only queues work: nothing is loaded until MatchWarmUp::runFrame takes the steps, first in, first
// out.
std::unique_ptr<MatchWarmUp> GamePlay::makeAssetWarmUp() const {
    auto warmUp = std::make_unique<MatchWarmUp>();
    for (const std::string& file : stadiumPictureFiles()) warmUp->addPicture(file);
    const auto skeleton = [&warmUp](const std::string& name, float scale) {
        warmUp->addSkeleton(name + ".json", name + ".atlas", scale);
    };
    skeleton(Umpire::kSkeletonName, 1.0f);
    // Preloaded per scale: the five places ask for four different ones, as 0.6 occurs twice.
    for (const FielderPlace& place : kFielderPlaces) skeleton(Fielder::kSkeletonName, place.scale);
    skeleton(Bowler::kSkeletonName, 1.0f);
    skeleton(Batsman::kNonStrikerSkeletonName, 1.0f);
    skeleton(Batsman::kStrikerSkeletonName, 1.0f);
    skeleton(ScoreResultAnimator::kSkeletonName, 1.0f);
    const e_BallColor ballColor = Ball::ballColorNamed(stadium().getBallColorString());
    for (int kind = 0; kind < Ball::OBJECT_KIND_COUNT; ++kind)
        warmUp->addTimeline(Ball::animationFileFor(static_cast<Ball::ObjectKind>(kind), ballColor));
    for (const std::string& file : controlPictureFiles()) warmUp->addPicture(file);
    // The HUD on the pause items and the first over's pager.
    warmUp->addStep([] { packagedBowlCodes(); });
    for (const std::string& file : hudreadouts::bowlerRatingPictureFiles()) warmUp->addPicture(file);
    warmUp->addSkeleton(PartnershipBattingScorecard::kAvatarSkeleton, PartnershipBattingScorecard::kAvatarAtlas, 1.0f);
    for (const char* layout : {PaginationMenu::kLayoutName, PartnershipBattingScorecard::kLayoutName,
                               BowlerIntro::kLayoutName, BowlingScorecard::kLayoutName})
        warmUp->addLayout(layout);
    // The cards of every over: the pictures of each bowler of the bowling side (the
    // side is chosen when the match starts), the highlight of a row, the page dots.
    MatchWarmUp* steps = warmUp.get();
    const std::string ballColour = stadium().getBallColorString();
    const bool ratesBowlers = matchStartData && matchStartData->isBowlerRatingEnabled();
    // Runs later, from the queue, so it captures copies instead of this. The bare pointer holds
    // because the warm-up owns the step, and handing on the unique_ptr doesn't move the object.
    // Pictures added inside go to the queue's end, behind the steps queued below.
    warmUp->addStep([steps, ballColour, ratesBowlers] {
        eng::Dictionary* codes = packagedBowlCodes();
        TManager* teams = TManager::getInstance();
        std::vector<Player*> bowlers;
        // The current bowler comes first so that his pictures are queued first. If he is in the
        // side's list too, they are queued twice, and each hold has its own release.
        if (Player* current = teams->getHudCurrentBolwer()) bowlers.push_back(current);
        Team* side = teams->getBowlingTeam();
        if (eng::Array* list = side ? side->getBowlersList() : nullptr)
            for (eng::Ref* item : *list)
                if (auto* bowler = dynamic_cast<Player*>(item)) bowlers.push_back(bowler);
        for (Player* bowler : bowlers) {
            CPlayerData* data = bowler->getPlayerData();
            auto* entry = data && codes ? codes->get<eng::Dictionary>(data->getBowlStyle(false)) : nullptr;
            // A bowler without data, or whose style has no entry in the codes, is passed over and
            // the others still get their pictures.
            if (!entry) continue;
            const BowlerIntro::BowlerPictures pictures =
                BowlerIntro::picturesFor(entry, data->getBowlHand() == "left", ballColour);
            for (const std::string& file : pictures.hold) steps->addPicture(file);
            steps->addPicture(pictures.movement);
            steps->addPicture(pictures.pace);
            // The badge needs both the match's rating setting and a rating other than 0; without
            // start data the setting counts as off.
            if (ratesBowlers && data->getBowlRating() != 0)
                steps->addPicture(std::string(BowlerIntro::kPictureFolder) + BowlerIntro::kRatingBadge);
        }
    });
    if (matchStartData)
        if (const char* highlight = BowlingScorecard::highlightPictureFor(matchStartData->getScorecardType()))
            warmUp->addPicture(highlight);
    warmUp->addPicture(ScrollLayer::kPopupDotSelected);
    warmUp->addPicture(ScrollLayer::kPopupDotUnselected);
    // The result screen the match ends on: the tap that ends the match then
    // only builds it (the endless one's avatars are the partnership card's).
    const ScreenName postGame =
        MatchBooking::postGameScreenFor(matchStartData ? matchStartData->getLevelType() : LEVEL_TYPE_TUTORIAL);
    // No layout is queued when the level type leads to no result screen or the screen has no
    // entry. Without start data the level counts as a tutorial.
    if (const ScreenEntry* entry = postGame != SCREEN_NONE ? screenEntryFor(postGame) : nullptr)
        warmUp->addLayout(entry->layoutName);
    if (postGame == SCREEN_CHALLENGE_POST_GAME) skeleton(kChallengeResultSkeleton, 1.0f);
    return warmUp;
}
