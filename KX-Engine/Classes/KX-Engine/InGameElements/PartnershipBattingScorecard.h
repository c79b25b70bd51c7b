#pragma once
// The batting page of the between-overs pager: the two featured batsmen side
// by side with their runs, balls, fours and sixes, a marker on the striker,
// the side's score and overs, and an idling avatar of each. It reads the
// match once, when it is made.
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/CardBuild.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class Player;

class PartnershipBattingScorecard : public KXBaseLayer, public CardInSteps {
public:
    static constexpr const char* kLayoutName = "partnership_batting_scorecard";
    static constexpr const char* kOrselScoreName =
        LayoutElements::partnership_batting_scorecard::label_orsel_partnership_score;
    static constexpr const char* kOrselBallsName =
        LayoutElements::partnership_batting_scorecard::label_orsel_partnership_balls;
    static constexpr const char* kOrselFoursName =
        LayoutElements::partnership_batting_scorecard::label_orsel_partnership_fours;
    static constexpr const char* kOrselSixesName =
        LayoutElements::partnership_batting_scorecard::label_orsel_partnership_sixes;
    static constexpr const char* kTavinScoreName =
        LayoutElements::partnership_batting_scorecard::label_tavin_partnership_score;
    static constexpr const char* kTavinBallsName =
        LayoutElements::partnership_batting_scorecard::label_tavin_partnership_balls;
    static constexpr const char* kTavinFoursName =
        LayoutElements::partnership_batting_scorecard::label_tavin_partnership_fours;
    static constexpr const char* kTavinSixesName =
        LayoutElements::partnership_batting_scorecard::label_tavin_partnership_sixes;
    static constexpr const char* kOrselOnStrikeName = LayoutElements::partnership_batting_scorecard::orsel_onStrike;
    static constexpr const char* kTavinOnStrikeName = LayoutElements::partnership_batting_scorecard::tavin_onStrike;
    static constexpr const char* kTeamScoreName =
        LayoutElements::partnership_batting_scorecard::label_score_for_balls_partnership;
    static constexpr const char* kOversName = LayoutElements::partnership_batting_scorecard::label_overs_partnership;
    static constexpr const char* kAvatarSkeleton = "ani_avatarSpine.json";
    static constexpr const char* kAvatarAtlas = "ani_avatarSpine.atlas";
    static constexpr const char* kTavinAvatarName = "TavinSpine";
    static constexpr const char* kIdleAnimation = "idle";
    static constexpr float kTavinAvatarDelay = 0.7f;

    static PartnershipBattingScorecard* create() { return eng::create<PartnershipBattingScorecard>(); }
    // Made without its layout and figures, which buildNextStep adds.
    static PartnershipBattingScorecard* createInSteps();
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~PartnershipBattingScorecard() override;

    using KXBaseLayer::init;
    bool init() override;
    bool buildNextStep() override { return build.runNext(); }
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    // Starts the second avatar's idle loop; the time is the scheduler's and unused.
    void animateTavinAvatarWithDelay(float dt);

private:
    friend struct eng::Construction;
    PartnershipBattingScorecard() = default;

    // The steps of the build; false when the layer cannot be made.
    bool prepareBuild(bool overFrames);
    // The figures of the two batsmen and the side's.
    void fillFigures();
    // The four figure labels of that featured batsman; false for anyone else.
    bool showFigures(Player* batsman, bool onStrike);
    void addAvatars();

    eng::Label* orselScore = nullptr;
    eng::Label* orselBalls = nullptr;
    eng::Label* orselFours = nullptr;
    eng::Label* orselSixes = nullptr;
    eng::Label* tavinScore = nullptr;
    eng::Label* tavinBalls = nullptr;
    eng::Label* tavinFours = nullptr;
    eng::Label* tavinSixes = nullptr;
    eng::Sprite* orselOnStrike = nullptr;
    eng::Sprite* tavinOnStrike = nullptr;
    eng::Label* teamScore = nullptr;
    eng::Label* overs = nullptr;
    CardBuild build;
};
