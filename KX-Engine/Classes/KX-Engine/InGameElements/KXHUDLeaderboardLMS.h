#pragma once
// The last-man-standing HUD: on the batting panel a four-row window of the
// standings (the leader and the rows around the player, the last live player
// in red) whose changed rows flip over to their new contents after every
// ball; on the bowling panel the overs, the current over, the bowler, his
// style and the rating badge.
#include <array>
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class KXHUDLeaderboardLMS : public KXHUDInterface {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDLeaderboardLMS* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDLeaderboardLMS() override;

    void updateHUD(int result) override;
    void setBowler(Player* bowler) override;
    void updateBatIndicator() override {}
    void clearOverStatsLabel() override;
    void updateConfidenceMeter(Player*) override {}

    void loadAssets();
    // The two halves of the flip: the changed rows fold, then unfold with the new window.
    void playLeaderboardAnimation();
    void playLeaderboardAnimation2();
    // The position of the shown row named "YOU"; 0 when none.
    int getIndexOfUserPlayer() const;
    // The 0-based table position of the last live player.
    int getIndexOfLastPlayer() const;

    // Row 1 to 4 of the window.
    eng::Label* getPositionLabel(int row) const { return rowLabel(_positionLabels, row); }
    eng::Label* getNameLabel(int row) const { return rowLabel(_nameLabels, row); }
    eng::Label* getScoreLabel(int row) const { return rowLabel(_scoreLabels, row); }
    eng::Label* getOversLabel() const { return _oversLabel; }
    eng::Label* getBowlerNameLabel() const { return _bowlerNameLabel; }
    eng::Label* getBowlStyleLabel() const { return _bowlStyleLabel; }
    // Ball 1 to 6 of the current over.
    eng::Label* getBallLabel(int ball) const { return rowLabel(_ballLabels, ball); }
    eng::Sprite* getRatingBadge() const { return _ratingBadge; }

private:
    friend struct eng::Construction;
    KXHUDLeaderboardLMS() = default;
    void initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel);

    struct ShownRow {
        std::string name;
        std::string position;
        std::string score;
    };
    static std::vector<ShownRow> currentWindow();
    template <size_t N>
    static eng::Label* rowLabel(const std::array<eng::Label*, N>& labels, int number) {
        return number >= 1 && static_cast<size_t>(number) <= N ? labels[static_cast<size_t>(number - 1)] : nullptr;
    }
    void colourRows();
    void markLastLivePlayer();
    void scaleRow(size_t row, float scaleY);
    void showRatingFor(const Player* bowler);

    eng::Node* _battingPanel = nullptr;
    eng::Node* _bowlingPanel = nullptr;
    // All four rows always exist, also for a table of fewer players: the
    // colouring and the flip address every row.
    std::array<eng::Label*, 4> _positionLabels{};
    std::array<eng::Label*, 4> _nameLabels{};
    std::array<eng::Label*, 4> _scoreLabels{};
    std::array<int, 4> _rowHeights{};
    std::vector<ShownRow> _shownRows;
    int _rememberedPosition = 0;
    eng::Label* _oversLabel = nullptr;
    eng::Label* _bowlerNameLabel = nullptr;
    eng::Label* _bowlStyleLabel = nullptr;
    std::array<eng::Label*, 6> _ballLabels{};
    eng::Sprite* _ratingBadge = nullptr;
    bool _ratingEnabled = false;
};
