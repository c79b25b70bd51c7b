/*
 * Turns match state into the texts, numbers and small nodes that the HUD classes put on their
 * panels. The functions keep no state of their own: each reads the Match and TManager singletons
 * or its arguments at the time of the call, so a HUD has to call again to refresh what it shows.
 * The text and number readers answer a missing player, team or record with an empty string or
 * zero, which lets a HUD be filled before every record exists.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/HUDReadouts.h"

#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/AnimateFrames.h"
#include "engine/Format.h"
#include "engine/FrameAnimation.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace hudreadouts {

namespace {

// The text "36.0+" is written out in requiredRateText, so a new cap means changing those strings
// too.
constexpr double kRequiredRateCap = 36.0;

std::string shortNameOf(const Team* team) {
    CTeamData* record = team ? team->getTeamDataModel() : nullptr;
    return record ? record->getShortName() : std::string();
}

}  // namespace

eng::Label* makeLabel(const std::string& text, FontSize size) {
    return createLabel(text, size, FONT_STYLE_0, eng::Color3B::WHITE, kFont);
}

void place(eng::Node* node, const eng::Vec2& anchor, float x, float y) {
    node->setAnchorPoint(anchor);
    node->setPosition(x, y);
}

MatchStartData* startRecord() { return Match::getInstance()->getMatchStartData(); }

level_type levelType() {
    MatchStartData* start = startRecord();
    return start ? start->getLevelType() : LEVEL_TYPE_TUTORIAL;
}

bool isIndividualSlog(level_type type) {
    // A range test: it relies on the order of the enumerators, and a level type inserted between
    // these two would count as a slog.
    return type >= LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH && type <= LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER;
}

bool isHudType(hud_type firstSkin, hud_type secondSkin) {
    MatchStartData* start = startRecord();
    return start && (start->getLevelHudType() == firstSkin || start->getLevelHudType() == secondSkin);
}

std::string ballSymbol(int result) {
    switch (result) {
        case -1:
            return "W";
        case 0:
            return ".";
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
            return std::to_string(result);
        // A 5 also lands here and gives an empty text, which KXHUDLeaderboardLMS::updateHUD takes
        // as a sign to leave the ball label alone.
        default:
            return std::string();
    }
}

// The ball number is back at 0 once an over is complete, hence the last slot, 5; ball number 1
// gives slot 0 and 5 gives slot 4.
int ballSlot(uint32_t ballNumber) { return ballNumber == 0 ? 5 : static_cast<int>(ballNumber % 6) - 1; }

std::string battingShortName() { return shortNameOf(TManager::getInstance()->getBattingTeam()); }
std::string bowlingShortName() { return shortNameOf(TManager::getInstance()->getBowlingTeam()); }

std::string lastNameOf(const Player* player) {
    CPlayerData* record = player ? player->getPlayerData() : nullptr;
    return record ? record->getLastName() : std::string();
}

int runsOf(const Player* player) {
    BattingStats* figures = player ? player->getBattingStats() : nullptr;
    return figures ? figures->getScore() : 0;
}

double currentRunRate() {
    const Match* match = Match::getInstance();
    if (match->getBallsPlayed() == 0) return 0.0;
    // The casts keep the fraction: 45 runs off 30 balls is 1.5 a ball, so 9.0 an over.
    return static_cast<double>(match->getMatchScore()) / static_cast<double>(match->getBallsPlayed()) * 6.0;
}

std::string requiredRateText(long long needed, long long remainingBalls) {
    // Tested before the balls, so a chase completed on the last ball reads "0.0" and not "36.0+".
    if (needed <= 0) return "0.0";
    if (remainingBalls <= 0) return "36.0+";
    const double required = static_cast<double>(needed) / static_cast<double>(remainingBalls) * 6.0;
    // Six needed off one ball is exactly 36 and still prints as "36.0"; seven off one is 42 and
    // gets the capped text.
    if (required > kRequiredRateCap) return "36.0+";
    return eng::format("%0.1f", required);
}

std::string bowlStyleName(const Player* bowler) {
    CPlayerData* record = bowler ? bowler->getPlayerData() : nullptr;
    if (!record) return std::string();
    eng::Dictionary* codes = packagedBowlCodes();
    auto* entry = codes ? codes->get<eng::Dictionary>(record->getBowlStyle(false)) : nullptr;
    return entry ? touppercc(entry->textForKey("name")) : std::string();
}

std::vector<std::string> bowlerRatingPictureFiles() {
    std::vector<std::string> files = {"HUD/HUD_Bowler_Rating.png"};
    for (int frame = 1; frame <= 6; ++frame) files.push_back(eng::format("HUD/HUD_Bowler_Rating_f0%d.png", frame));
    return files;
}

eng::Sprite* makeBowlerRatingBadge() {
    const std::vector<std::string> pictures = bowlerRatingPictureFiles();
    eng::Sprite* badge = eng::Sprite::create(pictures.front());
    if (!badge) {
        ENG_ASSERT(false, "Fatal Error: Failed to create bowlerRating");
        return nullptr;
    }
    place(badge, eng::Vec2(0, 0), 0, 0);
    std::vector<eng::SpriteFrame*> frames;
    // Starts at 1 because entry 0 is the still picture the badge was made from.
    for (size_t frame = 1; frame < pictures.size(); ++frame)
        frames.push_back(eng::SpriteFrame::create(pictures[frame], eng::Rect(0, 0, 588, 314)));
    if (auto* glow = eng::AnimateFrames::create(eng::FrameAnimation::create(frames, 0.08f)))
        badge->runAction(eng::RepeatForever::create(glow));
    return badge;
}

int confidenceLevel(const Player* striker) {
    // The cast drops the fraction, so a confidence of 57 gives level 5; the next line holds the
    // result within 0 to 10.
    const int level = striker ? static_cast<int>(striker->getBatsmanConfidence() / 10.0) : 0;
    return level < 0 ? 0 : (level > 10 ? 10 : level);
}

std::string confidencePicture(int level) {
    // The file names carry two digits: level 7 gives HUD_confidence_07.png and level 10
    // HUD_confidence_10.png.
    return level == 10 ? eng::format("HUD/HUD_confidence_%d.png", level)
                       : eng::format("HUD/HUD_confidence_0%d.png", level);
}

void pulse(eng::Node* node) {
    if (!node) return;
    // Puts the node back to its normal size first, so a pulse that starts during another does not
    // begin from a half-grown scale.
    node->setScale(1.0f);
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.25f, 1.5f), eng::ScaleTo::create(1.0f, 1.0f)));
}

}  // namespace hudreadouts
