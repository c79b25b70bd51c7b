#pragma once
// Fixture of the pager and card tests: the match fixture with the app's
// search paths, a portrait view and a running scene, levels written inline
// with the card settings the tests vary, and look-ups of the labels a card
// shows.
#include <string>
#include <vector>

#include "match/MatchFixture.h"

namespace eng {
class Dictionary;
class Label;
class Node;
class Scene;
}  // namespace eng

class CLevelData;
class MatchStartData;

namespace pagertest {

struct CardLevel {
    std::string type = "chase";
    int overs = 2;
    unsigned target = 30;
    std::string scorecard = "SCORECARD_T1_standard";
    bool bowlerRating = false;
    std::string shortDescription = "SCORE 30 IN 2 OVERS";
    std::string bowlingTeam = "zim";
    std::string bowlingIndex = "1,2";
};

class PagerFixture : public matchtest::MatchFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A logic-only match of that level with its first over begun; opponents
    // (name -> array of per-ball results) for last man standing.
    MatchStartData* startLevel(const CardLevel& level, eng::Dictionary* opponents = nullptr);
    // Opponents who make the same result on every one of `balls` deliveries.
    static eng::Dictionary* steadyOpponents(const std::vector<std::pair<std::string, std::string>>& perBall, int balls);
    void stepSeconds(double seconds);

    // Every label under the node, depth first.
    static std::vector<eng::Label*> labelsUnder(eng::Node* node);
    static std::vector<std::string> textsUnder(eng::Node* node);
    // The first label under the node with that text, or null.
    static eng::Label* labelWithText(eng::Node* node, const std::string& text);
    // The pictures of the node's own child sprites, in child order, as named
    // to the engine (the path below the search-path folder that holds it).
    static std::vector<std::string> childPictures(eng::Node* node);
    // The picture of a sprite, named the same way; "" for anything else.
    static std::string pictureOf(eng::Node* node);

    eng::Scene* scene = nullptr;

private:
    std::vector<CLevelData*> _cardLevels;
};

}  // namespace pagertest
