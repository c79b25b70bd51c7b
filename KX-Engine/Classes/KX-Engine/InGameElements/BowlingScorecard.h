#pragma once
// The bowling page of the between-overs pager: the bowling side's name, one
// row of figures per bowler with the bowler of the current over highlighted,
// and a footer with the score and overs or, once the match is over, whether
// the level was won. It reads the match once, when it is made.
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

class BowlingScorecard : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "bowling_scorecard";
    static constexpr const char* kCardName = LayoutElements::bowling_scorecard::SCORECARD_T1_bowling;
    static constexpr const char* kTeamNameLabelName = LayoutElements::bowling_scorecard::team_name_label;

    static BowlingScorecard* create() { return eng::create<BowlingScorecard>(); }
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    // The picture behind the current bowler's row for the scorecard type; null when it has none.
    static const char* highlightPictureFor(ScorecardType type);
    ~BowlingScorecard() override;

    using KXBaseLayer::init;
    bool init() override;

    // Whether the finished level was won, by the level type's rule.
    static bool isLevelWon();

private:
    friend struct eng::Construction;
    BowlingScorecard() = default;

    void fillCard(eng::Node* card);
    void addFooter(eng::Node* card);
};
