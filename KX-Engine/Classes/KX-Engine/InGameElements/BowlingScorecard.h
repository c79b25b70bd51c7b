#pragma once
// The bowling page of the between-overs pager: the bowling side's name, one
// row of figures per bowler with the bowler of the current over highlighted,
// and a footer with the score and overs or, once the match is over, whether
// the level was won. It reads the match once, when it is made.
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/CardBuild.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

class CPlayerData;

class BowlingScorecard : public KXBaseLayer, public CardInSteps {
public:
    static constexpr const char* kLayoutName = "bowling_scorecard";
    static constexpr const char* kCardName = LayoutElements::bowling_scorecard::SCORECARD_T1_bowling;
    static constexpr const char* kTeamNameLabelName = LayoutElements::bowling_scorecard::team_name_label;

    static BowlingScorecard* create() { return eng::create<BowlingScorecard>(); }
    // Made without its layout and rows, which buildNextStep adds.
    static BowlingScorecard* createInSteps();
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    // The picture behind the current bowler's row for the scorecard type; null when it has none.
    static const char* highlightPictureFor(ScorecardType type);
    ~BowlingScorecard() override;

    using KXBaseLayer::init;
    bool init() override;
    bool buildNextStep() override { return build.runNext(); }

    // Whether the finished level was won, by the level type's rule.
    static bool isLevelWon();

private:
    friend struct eng::Construction;
    BowlingScorecard() = default;

    // The steps of the build; false when the layer cannot be made.
    bool prepareBuild(bool overFrames);
    // The side's name and a row per bowler: his name (the highlight behind
    // the bowler of the over), then the figures of those who have bowled.
    void addNames(eng::Node* card);
    void addFigures(eng::Node* card);
    void addFooter(eng::Node* card);
    // Whether that bowler is bowling the over in play.
    static bool isBowlingTheOver(CPlayerData* data);

    CardBuild build;
};
