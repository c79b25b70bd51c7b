/*
 * Shows the remaining contestants of a last-man-standing match as a column of tiles and plays the
 * elimination of the lowest one. init() builds the whole card from Match's table and completed
 * overs, then a chain of timers flashes, burns, labels and drops the tile. The steps share no
 * pointers: each finds its nodes again by name and does without those that are missing. Every
 * route ends in the completion event, sent straight away when there is nobody to eliminate.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/LMSScorecard.h"

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FadeTo.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"

namespace {
constexpr float kFirstTileY = 940.0f;
constexpr int kTopZOrder = 0x7ffffffe;
constexpr const char* kFont = "Helvetica-Bold.otf";

struct TileArt {
    const char* background;
    const char* white;
    const char* red;
    const char* black;
};
constexpr TileArt kTypeOneArt = {"Scorecard/SCORECARD_T1_last_man_standing.png", "SCORECARD_T1_LMS-white.png",
                                 "SCORECARD_T1_LMS-red.png", "SCORECARD_T1_LMS-black.png"};
constexpr TileArt kTypeTwoArt = {"Scorecard/SCORECARD_T2_last_man_standing.png", "SCORECARD_T2_LMS-white.png",
                                 "SCORECARD_T2_LMS-red.png", "SCORECARD_T2_LMS-black.png"};

eng::Label* tileLabel(const std::string& text) {
    return createLabel(text, FONT_SIZE_TITLE_3, FONT_STYLE_0, eng::Color3B::WHITE, kFont);
}

// Labels are found by name, so a tile that never got them is left as it is.
void colourLabels(eng::Node* tile, const eng::Color3B& colour) {
    if (eng::Node* name = tile->getChildByName(LMSScorecard::kNameLabelName)) name->setColor(colour);
    if (eng::Node* score = tile->getChildByName(LMSScorecard::kScoreLabelName)) score->setColor(colour);
}
}  // namespace

LMSScorecard::LMSScorecard() { eng::log("CONSTRUCTOR FINISH: LMSScorecard"); }

LMSScorecard::~LMSScorecard() { eng::log("DESTRUCTOR FINISH: LMSScorecard"); }

bool LMSScorecard::init(bool isMatchEnd) {
    (void)isMatchEnd;
    if (!eng::Layer::init()) return false;
    populateScorecard();
    return true;
}

eng::Node* LMSScorecard::background() const { return getChildByName(kBackgroundName); }

eng::Node* LMSScorecard::eliminatedTile() const {
    eng::Node* card = background();
    return card ? card->getChildByName(kEliminatedTileName) : nullptr;
}

void LMSScorecard::populateScorecard() {
    Match* match = Match::getInstance();
    MatchStartData* start = match->getMatchStartData();
    const ScorecardType type = start ? start->getScorecardType() : SCORECARD_NONE;
    const TileArt* art = &kTypeOneArt;
    if (type == SCORECARD_T2_STANDARD) {
        // Type 1 art is already selected as the default, so only type 2 needs an assignment.
        art = &kTypeTwoArt;
    } else if (type != SCORECARD_T1_STANDARD) {
        // Without art of its own the card would have nothing to hold its tiles: it takes the type-1 art.
        ENG_ASSERT(false, "Scorecard should not have been created for this level type");
    }
    whiteTile = art->white;
    redTile = art->red;
    blackTile = art->black;

    eng::Sprite* card = eng::Sprite::create(art->background);
    eng::Array* table = match->getLMSObjects();
    const long rows = table ? static_cast<long>(table->count()) : 0;
    const long overs = match->getOversCompleted();
    if (!card) {
        // Nothing to animate, but the pager still waits for the end of the elimination.
        scheduleOnce([this](float dt) { dispatchCompletionEvent(dt); }, 0.0f, "dispatchCompletionEvent");
        return;
    }
    card->setPosition(ScreenState::getInstance()->getVisibleCenter());
    addChild(card);
    card->setName(kBackgroundName);

    // One contestant leaves per completed over, and the one leaving now still needs a tile. With
    // 10 rows and 3 overs, 10 - 3 + 1 = 8 tiles are made, tagged 0 to 7, and tile 7 is eliminated.
    // Before the first over all 10 are shown. With a null table the count is never above 0, so the
    // loop does not touch it.
    long tiles = rows - overs + (overs >= 1 ? 1 : 0);
    if (tiles > rows) tiles = rows;
    // No over has been completed, so nobody goes out and the pager need not wait.
    if (overs < 1) scheduleOnce([this](float dt) { dispatchCompletionEvent(dt); }, 0.0f, "dispatchCompletionEvent");

    const eng::Size cardSize = card->getContentSize();
    for (long i = 0; i < tiles; ++i) {
        auto* row = dynamic_cast<eng::Dictionary*>(table->getObjectAtIndex(static_cast<size_t>(i)));
        eng::Sprite* tile = eng::Sprite::create(whiteTile);
        if (!row || !tile) continue;
        const eng::Size tileSize = tile->getContentSize();
        // The row index serves as the tag by which the eliminated tile is found below.
        tile->setTag(static_cast<int>(i));
        // Positions follow the row index, so a skipped row leaves a gap. With tiles 80 high, tile
        // 0 sits at 940 and tile 7 at 940 - 560 = 380.
        tile->setPosition(cardSize.width / 2.0f, kFirstTileY - static_cast<float>(i) * tileSize.height);
        card->addChild(tile);

        eng::Label* name = tileLabel(eng::format("%i  ", static_cast<int>(i + 1)) + " " + row->textForKey("name"));
        eng::String* score = row->get<eng::String>("score");
        // A row without a score shows 0.
        eng::Label* runs = tileLabel(eng::format("%i", score ? score->intValue() : 0));
        // The tile is already on the card at this point, so without labels it stays there blank
        // and can still be eliminated.
        if (!name || !runs) continue;
        name->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
        name->setPosition(0.1f * tileSize.width, tileSize.height / 2.0f);
        name->setName(kNameLabelName);
        runs->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        runs->setPosition(0.85f * tileSize.width, tileSize.height / 2.0f);
        runs->setName(kScoreLabelName);
        name->setColor(eng::Color3B::BLACK);
        runs->setColor(eng::Color3B::BLACK);
        tile->addChild(runs);
        tile->addChild(name);
    }

    if (overs < 1) return;
    // Continues the example above: 10 - 3 = 7, the last tile made. It is missing when its row was
    // skipped or when more overs than rows have been completed, and then the event is sent without
    // an animation.
    eng::Node* last = card->getChildByTag(static_cast<int>(rows - overs));
    if (!last) {
        scheduleOnce([this](float dt) { dispatchCompletionEvent(dt); }, 0.0f, "dispatchCompletionEvent");
        return;
    }
    // From here on the tile is found by this name, because its tag is replaced by the one that
    // drives the flashing.
    last->setName(kEliminatedTileName);
    last->setTag(kEliminatedTag);
    startEliminationAnimation();
    KXSoundManager::sharedManager()->playSoundEffect("life_lost");
}

// The delays form one timeline and must be changed together. Flashing takes about the first
// second, the burn runs from 1.0 to 1.5, the label appears at 2.0 and the tile starts to drop at
// 2.2. The completion event follows 0.7 later, at about 2.9.
void LMSScorecard::startEliminationAnimation() {
    schedule([this](float dt) { changeColorOfTile(dt); }, 0.05f, 20, 0.05f, "changeColorOfTile");
    scheduleOnce([this](float dt) { addBurnEffectOnEliminatedTile(dt); }, 1.0f, "addBurnEffectOnEliminatedTile");
    scheduleOnce([this](float dt) { addEliminatedLabelOnBlackTile(dt); }, 2.0f, "addEliminatedLabelOnBlackTile");
    scheduleOnce([this](float dt) { addTransitionOutEffectOnEliminatedTile(dt); }, 2.2f,
                 "addTransitionOutEffectOnEliminatedTile");
}

// Each call flips the tile between its red and white art, with the tag remembering which is
// showing. Calls that come after the tile has been removed do nothing.
void LMSScorecard::changeColorOfTile(float) {
    auto* tile = dynamic_cast<eng::Sprite*>(eliminatedTile());
    if (!tile) return;
    if (tile->getTag() == kEliminatedTag) {
        tile->setTexture(redTile);
        tile->setTag(kEliminatedRedTag);
        colourLabels(tile, eng::Color3B::BLACK);
    } else if (tile->getTag() == kEliminatedRedTag) {
        tile->setTexture(whiteTile);
        tile->setTag(kEliminatedTag);
        colourLabels(tile, eng::Color3B::WHITE);
    }
}

// Covers the tile with a black one that grows from right to left while a flame travels the same
// way ahead of its edge.
void LMSScorecard::addBurnEffectOnEliminatedTile(float) {
    eng::Node* card = background();
    eng::Node* tile = eliminatedTile();
    if (!card || !tile) return;
    const eng::Vec2 at = tile->getPosition();
    const float width = tile->getContentSize().width;
    eng::Sprite* black = eng::Sprite::create(blackTile);
    if (black) {
        black->setName(kBlackTileName);
        black->setScaleX(0.0f);
        // Anchoring at the right edge makes the horizontal scale grow leftwards. The position is
        // moved right by half a width to match: for a tile centred at 500 and a black one 600
        // wide, the fixed edge is at 800.
        black->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
        black->setPosition(at.x + black->getContentSize().width / 2.0f, at.y);
        card->addChild(black);
    }
    if (eng::Sprite* flame = eng::Sprite::create("EFFECT_burn.png")) {
        flame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // With the same numbers the flame starts at 500 + 276 = 776 and ends at 500 - 240 = 260.
        // It takes 0.5 seconds, as long as the black tile's growth, so the two must keep equal
        // durations. Scaling to zero then hides the flame.
        flame->setPosition(at.x + 0.46f * width, at.y);
        flame->setName(kFlameName);
        card->addChild(flame, kTopZOrder);
        flame->runAction(eng::Sequence::create(eng::MoveTo::create(0.5f, eng::Vec2(at.x - 0.4f * width, at.y)),
                                               eng::ScaleTo::create(0.0f, 0.0f)));
    }
    // Ends slightly wider than full size, 603 for a width of 600, so it reaches past the left edge
    // of a tile of equal width.
    if (black) black->runAction(eng::ScaleTo::create(0.5f, 1.005f, 1.0f));
}

void LMSScorecard::addEliminatedLabelOnBlackTile(float) {
    eng::Node* card = background();
    eng::Node* black = card ? card->getChildByName(kBlackTileName) : nullptr;
    // No black tile exists if its art failed to load; the label is then left out and the sequence
    // goes on.
    if (!black) return;
    eng::Label* label = tileLabel("ELIMINATED");
    if (!label) return;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(black->getContentSize().width / 2.0f, black->getContentSize().height / 2.0f);
    black->addChild(label, kTopZOrder);
}

void LMSScorecard::addTransitionOutEffectOnEliminatedTile(float) {
    if (eng::Node* card = background()) {
        // The flashing tile lies beneath the black one and would be uncovered when that drops, so
        // it goes first.
        if (eng::Node* tile = card->getChildByName(kEliminatedTileName)) card->removeChild(tile, true);
        if (eng::Node* black = card->getChildByName(kBlackTileName)) {
            black->runAction(
                eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0.0f, -350.0f)), eng::FadeTo::create(0.5f, 0)));
            // The ELIMINATED label gets a fade of its own, timed to end with the tile's.
            for (eng::Node* child : black->getChildren())
                if (dynamic_cast<eng::Label*>(child)) child->runAction(eng::FadeTo::create(0.5f, 0));
        }
    }
    // Stands outside the checks so that the event is sent even if the card or a tile is missing.
    // The 0.7 delay outlasts the 0.5 drop and fade.
    scheduleOnce([this](float dt) { dispatchCompletionEvent(dt); }, 0.7f, "dispatchCompletionEvent");
}

// Carries no data; listeners learn only that the elimination is over.
void LMSScorecard::dispatchCompletionEvent(float) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEliminationCompletedEvent, nullptr);
}
