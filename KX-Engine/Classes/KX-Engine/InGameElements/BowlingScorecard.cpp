/*
 * Draws the bowling side's scorecard from the state of Match and TManager at the moment each build
 * step runs. The queue holds the layout, then the names with the highlight bar, then the figures,
 * then the footer; init runs it in one go, and createInSteps leaves it to be run piece by piece.
 * Names and figures walk the same bowlers list separately and meet on the same row because both
 * derive the height from the list index. The footer shows either the result of a finished level
 * with a target or the running score and overs.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlingScorecard.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/DataTree.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
// Rows go downwards from kFirstRowY: the bowler at index 10 stands at 895 - 55 * 10 = 345, still
// above the footer at 265.
constexpr float kFirstRowY = 895.0f;
constexpr float kRowStep = 55.0f;
constexpr float kNameX = 105.0f;
constexpr float kRunsX = 626.0f;
constexpr float kBallsX = 778.0f;
constexpr float kDotsX = 930.0f;
constexpr float kWicketsX = 1034.0f;
constexpr float kFooterY = 265.0f;
// The layout's elements built in one step of a build over frames.
constexpr size_t kElementsAStep = 5;

// The label is made white and then tinted, so one helper serves both the black rows and the white
// row of the current bowler. Gives null, with nothing added to the card, when no label can be
// made.
eng::Label* addText(eng::Node* card, const std::string& text, const eng::Color3B& colour, const eng::Vec2& anchor,
                    const eng::Vec2& position, int zOrder) {
    eng::Label* label = createLabel(text, FONT_SIZE_TITLE_3, FONT_STYLE_0, eng::Color3B::WHITE, "Helvetica-Bold.otf");
    if (!label) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    card->addChild(label, zOrder);
    return label;
}

// A missing batsman or missing stats count as 0 runs, so isLevelWon can compare without further
// checks.
int runsOf(Player* batsman) {
    BattingStats* stats = batsman ? batsman->getBattingStats() : nullptr;
    return stats ? stats->getScore() : 0;
}

UserPlayerType playerTypeOf(Player* batsman) {
    CPlayerData* data = batsman ? batsman->getPlayerData() : nullptr;
    return data ? data->getPlayerType() : USER_PLAYER_TYPE_OTHER;
}
}  // namespace

BowlingScorecard::~BowlingScorecard() { eng::log("DESTRUCTOR FINISH: BowlingScorecard"); }

BowlingScorecard* BowlingScorecard::createInSteps() {
    return eng::create<BowlingScorecard>([](BowlingScorecard* card) { return card->prepareBuild(true); });
}

bool BowlingScorecard::init() {
    if (!prepareBuild(false)) return false;
    build.runAll();
    return true;
}

// Only queues the steps. The later ones look the card up by name, so the layout must be built
// before them. Each looks it up again when it runs and still reports success if the card is
// missing, leaving that part empty.
bool BowlingScorecard::prepareBuild(bool overFrames) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    screenName = SCREEN_BOWLING_SCORECARD;
    build.addLayout(this, kLayoutName, overFrames, kElementsAStep);
    build.add([this] {
        startTransitionWithOrientation(false);
        if (eng::Node* card = getElement(kCardName)) addNames(card);
        return true;
    });
    build.add([this] {
        if (eng::Node* card = getElement(kCardName)) addFigures(card);
        return true;
    });
    build.add([this] {
        if (eng::Node* card = getElement(kCardName)) addFooter(card);
        // Left to the last step, after the texts have been added.
        removeLayerOffset();
        return true;
    });
    return true;
}

// Tells whether this is the bowler of the over in play. After the last over nobody is: in a 5-over
// level the test holds while 0 to 4 overs are completed and fails at 5, so the finished card has
// no white row. Players are compared by player name and first name together, not by pointer.
bool BowlingScorecard::isBowlingTheOver(CPlayerData* data) {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    Player* overBowler = TManager::getInstance()->getHudCurrentBolwer();
    CPlayerData* overBowlerData = overBowler ? overBowler->getPlayerData() : nullptr;
    const bool overInPlay =
        start && static_cast<int64_t>(Match::getInstance()->getOversCompleted()) < start->getNumOversInLevel();
    return overInPlay && data && overBowlerData && data->getPlayerName() == overBowlerData->getPlayerName() &&
           data->getFirstName() == overBowlerData->getFirstName();
}

void BowlingScorecard::addNames(eng::Node* card) {
    TManager* teams = TManager::getInstance();
    Team* bowlingTeam = teams->getBowlingTeam();
    if (auto* label = dynamic_cast<eng::Label*>(getElement(kTeamNameLabelName))) {
        CTeamData* teamData = bowlingTeam ? bowlingTeam->getTeamDataModel() : nullptr;
        if (teamData) label->setString(teamData->getFullName());
    }
    MatchStartData* start = Match::getInstance()->getMatchStartData();

    // The bar joins the card before the names, so the text added later is drawn over it. It stays
    // hidden unless the loop finds the bowler of the over, and it remains null when the scorecard
    // type has no picture.
    eng::Sprite* highlight = nullptr;
    if (const char* picture = start ? highlightPictureFor(start->getScorecardType()) : nullptr) {
        highlight = eng::Sprite::create(picture);
        if (highlight) {
            card->addChild(highlight);
            highlight->setVisible(false);
        }
    }

    eng::Array* bowlers = bowlingTeam ? bowlingTeam->getBowlersList() : nullptr;
    const size_t count = bowlers ? bowlers->count() : 0;
    for (size_t i = 0; i < count; ++i) {
        auto* bowler = dynamic_cast<Player*>(bowlers->getObjectAtIndex(i));
        CPlayerData* data = bowler ? bowler->getPlayerData() : nullptr;
        // A skipped entry leaves its row blank rather than moving the others up, because the
        // height depends on the index; index 2 is at 895 - 110 = 785 either way.
        if (!data) continue;
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        const bool current = isBowlingTheOver(data);
        const eng::Color3B colour = current ? eng::Color3B::WHITE : eng::Color3B::BLACK;
        addText(card, data->getPlayerName(), colour, eng::Vec2(0.0f, 0.5f), eng::Vec2(kNameX, y), 0);
        if (current && highlight) {
            highlight->setVisible(true);
            // Centred on the card's width, at the height of the bowler's name.
            highlight->setPosition(card->getContentSize().width / 2.0f, y);
        }
    }
}

// Must use the same list order and row formula as addNames, or the figures would stand beside the
// wrong bowler.
void BowlingScorecard::addFigures(eng::Node* card) {
    Team* bowlingTeam = TManager::getInstance()->getBowlingTeam();
    eng::Array* bowlers = bowlingTeam ? bowlingTeam->getBowlersList() : nullptr;
    const size_t count = bowlers ? bowlers->count() : 0;
    for (size_t i = 0; i < count; ++i) {
        auto* bowler = dynamic_cast<Player*>(bowlers->getObjectAtIndex(i));
        CPlayerData* data = bowler ? bowler->getPlayerData() : nullptr;
        BowlingStats* stats = bowler ? bowler->getBowlingStats() : nullptr;
        if (!data || !stats) continue;
        const bool current = isBowlingTheOver(data);
        // Bowlers who have not bowled yet show a name without figures. The current bowler is the
        // exception and gets his zeros before his first ball.
        if (!current && stats->getBallsBowled() <= 0) continue;
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        const eng::Color3B colour = current ? eng::Color3B::WHITE : eng::Color3B::BLACK;
        const eng::Vec2 centre(0.5f, 0.5f);
        addText(card, std::to_string(stats->getRunsConceded()), colour, centre, eng::Vec2(kRunsX, y), 0);
        addText(card, std::to_string(stats->getBallsBowled()), colour, centre, eng::Vec2(kBallsX, y), 0);
        addText(card, std::to_string(stats->getDotBalls()), colour, centre, eng::Vec2(kDotsX, y), 0);
        addText(card, std::to_string(stats->getWickets()), colour, centre, eng::Vec2(kWicketsX, y), 0);
    }
}

void BowlingScorecard::addFooter(eng::Node* card) {
    Match* match = Match::getInstance();
    MatchStartData* start = match->getMatchStartData();
    const eng::Color3B black = eng::Color3B::BLACK;
    const eng::Vec2 left(0.0f, 0.5f);
    const eng::Vec2 right(1.0f, 0.5f);
    // A level with target 0 has nothing to win or lose, so even after the match ends it falls
    // through to the score and overs.
    if (match->didMatchEnd() && start && start->getTargetForLevel() != 0) {
        addText(card, isLevelWon() ? "Level Won!" : "Level Failed!", black, left, eng::Vec2(kNameX, kFooterY), 10);
        addText(card, eng::format("%u / %u", match->getMatchScore(), match->getWicketsFallen()), black, right,
                eng::Vec2(kWicketsX, kFooterY), 2);
        return;
    }
    // With 45 runs, 2 wickets, 3 overs completed and ball number 4, the footer reads "SCORE 45 for
    // 2" on the left and "OVERS 3.4" on the right.
    addText(card, eng::format("SCORE %u for %u", match->getMatchScore(), match->getWicketsFallen()), black, left,
            eng::Vec2(kNameX, kFooterY), 2);
    addText(card, eng::format("OVERS %u.%u", match->getOversCompleted(), match->getBallNumber()), black, right,
            eng::Vec2(kWicketsX, kFooterY), 2);
}

// Individual levels compare the runs of the two batsmen at the crease with the target, and
// reaching it is enough; the other levels use the team's score. Without match data the level
// counts as not won.
bool BowlingScorecard::isLevelWon() {
    Match* match = Match::getInstance();
    MatchStartData* start = match->getMatchStartData();
    if (!start) return false;
    const int target = static_cast<int>(start->getTargetForLevel());
    TManager* teams = TManager::getInstance();
    Player* striker = teams->getOnStrikeBatsman();
    Player* nonStriker = teams->getNonStrikerBatsman();
    const int strikerRuns = runsOf(striker);
    const int nonStrikerRuns = runsOf(nonStriker);
    switch (start->getLevelType()) {
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
            return strikerRuns >= target && nonStrikerRuns >= target;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
            // Only the striker's type is checked. If he is not the wanted player, the
            // non-striker's runs are taken without looking at his type, so this relies on the
            // wanted player being one of the two. The next case works the same way.
            return (playerTypeOf(striker) == USER_PLAYER_TYPE_ORSEL ? strikerRuns : nonStrikerRuns) >= target;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
            return (playerTypeOf(striker) == USER_PLAYER_TYPE_TAVIN ? strikerRuns : nonStrikerRuns) >= target;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return strikerRuns >= target || nonStrikerRuns >= target;
        default:
            // Here the score has to pass the target: with a target of 50, 50 runs do not win and
            // 51 do. The score is widened to a signed 64-bit value so that it is not compared as
            // unsigned with the signed target.
            return static_cast<int64_t>(match->getMatchScore()) > target;
    }
}

// Scorecard type 0 has no highlight picture.
const char* BowlingScorecard::highlightPictureFor(ScorecardType type) {
    switch (type) {
        case SCORECARD_T1_STANDARD:
            return "Scorecard/SCORECARD_T1_highlight_red.png";
        case SCORECARD_T2_STANDARD:
            return "Scorecard/SCORECARD_T2_highlight_red.png";
        default:
            return nullptr;
    }
}

// The context is not read, since the card takes all its data from the match and team singletons.
UIOverlay* BowlingScorecard::createFromContext(const ScreenContext&) { return create(); }
