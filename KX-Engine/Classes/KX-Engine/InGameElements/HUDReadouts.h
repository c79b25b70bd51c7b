#pragma once
// What the HUD variants share: the label style, the texts of a delivery and of
// the run rate, the bowl-style name, the bowler-rating badge, the confidence
// picture and the counter pulse.
#include <cstdint>
#include <string>
#include <vector>

#include "KX-Common/Utilities/support.h"
#include "engine/Types.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class MatchStartData;
class Player;

namespace hudreadouts {

constexpr const char* kFont = "Helvetica-Bold.otf";

// A white HUD label in the HUD font.
eng::Label* makeLabel(const std::string& text, FontSize size = FONT_SIZE_TITLE_3);
void place(eng::Node* node, const eng::Vec2& anchor, float x, float y);

MatchStartData* startRecord();
level_type levelType();
bool isIndividualSlog(level_type type);
// Whether the start record's HUD type is one of the two skins of a HUD.
bool isHudType(hud_type firstSkin, hud_type secondSkin);

// "W" for a wicket, "." for a dot, else the runs; "" for a code that is no delivery result.
std::string ballSymbol(int result);
// The ball label (0 to 5) of the delivery just booked, from Match's ball number after it.
int ballSlot(uint32_t ballNumber);

std::string battingShortName();
std::string bowlingShortName();
std::string lastNameOf(const Player* player);
int runsOf(const Player* player);

// Runs per over so far; 0 before the first ball.
double currentRunRate();
// The required-rate reading: "0.0" when nothing more is needed, "36.0+" above 36
// or when no ball is left while runs are still needed.
std::string requiredRateText(long long needed, long long remainingBalls);

// The "name" of the bowl-code entry of the bowler's stored style, upper-cased;
// "" when the style has no entry.
std::string bowlStyleName(const Player* bowler);

// The badge's picture, then those of its glow's frames.
std::vector<std::string> bowlerRatingPictureFiles();
// The animated glow of a rated bowler at the corner of the bowling panel;
// null (with the assertion line) when its picture cannot be read.
eng::Sprite* makeBowlerRatingBadge();

// The striker's confidence in tenths, 0 to 10, and its meter picture.
int confidenceLevel(const Player* striker);
std::string confidencePicture(int level);

// Scale 1 -> 1.5 in 0.25 s -> 1 in 1 s; a pulse under way is not stopped.
void pulse(eng::Node* node);

}  // namespace hudreadouts
