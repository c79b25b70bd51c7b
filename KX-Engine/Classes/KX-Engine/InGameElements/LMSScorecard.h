#pragma once
// The last-man-standing card of the between-overs pager: a column of tiles,
// one per player still in the contest, with position, name and score. After
// the first over the last tile is the player just eliminated: it flashes,
// burns away, reads "ELIMINATED" and slides off, and the card then posts
// "elimination_completed", on which the pager counts down to the next over.
#include <string>

#include "engine/Layer.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class LMSScorecard : public eng::Layer {
public:
    static constexpr const char* kBackgroundName = "lms_score_card";
    static constexpr const char* kEliminatedTileName = "eliminated_tile";
    static constexpr const char* kNameLabelName = "name_label";
    static constexpr const char* kScoreLabelName = "player_runs";
    static constexpr const char* kBlackTileName = "black_sp";
    static constexpr const char* kFlameName = "flame_img";
    static constexpr const char* kEliminationCompletedEvent = "elimination_completed";
    static constexpr int kEliminatedTag = 100;
    static constexpr int kEliminatedRedTag = 101;

    // The flag is the pager's end-of-match kind; the card looks the same either way.
    static LMSScorecard* create(bool isMatchEnd) {
        return eng::create<LMSScorecard>([](LMSScorecard* card, bool end) { return card->init(end); }, isMatchEnd);
    }
    ~LMSScorecard() override;

    using eng::Layer::init;
    bool init(bool isMatchEnd);

    // The steps of the elimination animation, scheduled on the card.
    void changeColorOfTile(float dt);
    void addBurnEffectOnEliminatedTile(float dt);
    void addEliminatedLabelOnBlackTile(float dt);
    void addTransitionOutEffectOnEliminatedTile(float dt);
    void dispatchCompletionEvent(float dt);

    const std::string& getWhiteTile() const { return whiteTile; }
    const std::string& getRedTile() const { return redTile; }
    const std::string& getBlackTile() const { return blackTile; }

private:
    friend struct eng::Construction;
    LMSScorecard();

    void populateScorecard();
    void startEliminationAnimation();
    eng::Node* background() const;
    eng::Node* eliminatedTile() const;

    std::string whiteTile;
    std::string redTile;
    std::string blackTile;
};
