/*
 * Plays known balls in a match without graphics and checks that the batting card shows the
 * resulting figures, strike marker, team score and overs. The card takes its figures when it is
 * created, so each test plays its balls first and creates the card afterwards. Labels are looked
 * up by element name and compared as text. The last test puts the card into the running scene,
 * because the start of its second avatar depends on time passing.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/PartnershipBattingScorecard.h"

#include <gtest/gtest.h>

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "match/pager/PagerFixture.h"

namespace {

using Card = PartnershipBattingScorecard;
using pagertest::CardLevel;
using pagertest::PagerFixture;

class PartnershipBattingScorecardTest : public PagerFixture {
protected:
    static std::string text(Card* card, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(card->getElement(name));
        return label ? label->getString() : "<none>";
    }
    // The order is score, balls, fours, sixes, and the expected vectors must follow it.
    static std::vector<std::string> figures(Card* card, bool orsel) {
        if (orsel)
            return {text(card, Card::kOrselScoreName), text(card, Card::kOrselBallsName),
                    text(card, Card::kOrselFoursName), text(card, Card::kOrselSixesName)};
        return {text(card, Card::kTavinScoreName), text(card, Card::kTavinBallsName), text(card, Card::kTavinFoursName),
                text(card, Card::kTavinSixesName)};
    }
    static bool shown(Card* card, const char* name) { return card->getElement(name)->isVisible(); }

    void startSlog() {
        CardLevel level;
        level.type = "slog";
        level.overs = 5;
        level.target = 0;
        ASSERT_TRUE(startLevel(level));
    }
};

TEST_F(PartnershipBattingScorecardTest, EachFeaturedBatsmanHasHisFiguresAndTheStrikerHisMarker) {
    startSlog();
    // O.Quarne: 6, 4, then a single gives T.Mentry the strike; he hits a six.
    playBalls({6, 4, 1, 6});
    Card* card = Card::create();
    ASSERT_TRUE(card);
    // 6 + 4 + 1 gives 11 from 3 balls with one four and one six. The later six belongs to the
    // partner, who has 6 from 1.
    EXPECT_EQ(figures(card, true), (std::vector<std::string>{"11", "3", "1", "1"}));
    EXPECT_EQ(figures(card, false), (std::vector<std::string>{"6", "1", "0", "1"}));
    EXPECT_TRUE(shown(card, Card::kTavinOnStrikeName));
    EXPECT_FALSE(shown(card, Card::kOrselOnStrikeName));

    // The single changes the strike again, so a card created now must show the other marker.
    playBall(1);
    Card* swapped = Card::create();
    ASSERT_TRUE(swapped);
    EXPECT_TRUE(shown(swapped, Card::kOrselOnStrikeName));
    EXPECT_FALSE(shown(swapped, Card::kTavinOnStrikeName));
    // The first card keeps the figures of its moment.
    EXPECT_EQ(figures(card, false), (std::vector<std::string>{"6", "1", "0", "1"}));
}

TEST_F(PartnershipBattingScorecardTest, ABatsmanWhoIsNeitherFeaturedAppearsNowhere) {
    startSlog();
    // O.Quarne makes 4 and is out; R.Halbrook comes in and hits a two.
    playBalls({4, -1, 2});
    // Guards the premise: the batsman on strike must be neither of the featured two, or the zeros
    // below would prove nothing.
    ASSERT_EQ(TManager::getInstance()->getOnStrikeBatsman()->getPlayerData()->getPlayerType(), USER_PLAYER_TYPE_OTHER);
    Card* card = Card::create();
    ASSERT_TRUE(card);
    // The layout's own texts stay for the featured batsman who is gone.
    EXPECT_EQ(figures(card, true), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(figures(card, false), (std::vector<std::string>{"0", "0", "0", "0"}));
    // The team score still counts every run, 4 + 2, although the two made by the newcomer appear
    // in neither batsman's figures.
    EXPECT_EQ(text(card, Card::kTeamScoreName), "SCORE 6 FOR 1");
}

TEST_F(PartnershipBattingScorecardTest, TheSideLineShowsScoreWicketsAndOversWithTheBallsOfTheOver) {
    startSlog();
    // Six sixes and a single make 37, and the -1 is the wicket. Fifteen balls are two overs of six
    // and three more, hence 2.3.
    playBalls({6, 6, 6, 6, 6, 6, 1, -1, 0, 0, 0, 0, 0, 0, 0});
    Card* card = Card::create();
    ASSERT_TRUE(card);
    EXPECT_EQ(text(card, Card::kTeamScoreName), "SCORE 37 FOR 1");
    EXPECT_EQ(text(card, Card::kOversName), "OVERS 2.3");
    EXPECT_EQ(static_cast<eng::Label*>(card->getElement(Card::kOversName))->getHorizontalAlignment(),
              eng::TextHAlignment::LEFT);
}

TEST_F(PartnershipBattingScorecardTest, TheAvatarsIdleOutOfStep) {
    startSlog();
    Card* card = Card::create();
    ASSERT_TRUE(card);
    scene->addChild(card);
    std::vector<eng::SkeletonAnimation*> avatars;
    for (eng::Node* child : card->getSafeAreaLayer()->getChildren())
        if (auto* avatar = dynamic_cast<eng::SkeletonAnimation*>(child)) avatars.push_back(avatar);
    ASSERT_EQ(avatars.size(), 2u);
    const eng::Size area = card->getSafeAreaLayer()->getContentSize();
    // Relies on child order: the Orsel avatar comes before the Tavin one, which the skin names
    // confirm.
    eng::SkeletonAnimation* orsel = avatars[0];
    eng::SkeletonAnimation* tavin = avatars[1];
    EXPECT_EQ(orsel->getSkinName(), "Orsel");
    EXPECT_EQ(tavin->getSkinName(), "Tavin");
    EXPECT_EQ(tavin->getName(), Card::kTavinAvatarName);
    EXPECT_NEAR(orsel->getPositionX(), 0.271f * area.width, 0.5f);
    EXPECT_NEAR(tavin->getPositionX(), 0.729f * area.width, 0.5f);
    EXPECT_NEAR(orsel->getPositionY(), 0.665f * area.height, 0.5f);
    EXPECT_FLOAT_EQ(orsel->getScaleX(), 0.54f);
    // The negative x scale mirrors the second avatar, and the two x positions mirror each other as
    // well, since 0.271 + 0.729 = 1.
    EXPECT_FLOAT_EQ(tavin->getScaleX(), -0.54f);
    EXPECT_FLOAT_EQ(tavin->getScaleY(), 0.54f);
    EXPECT_EQ(orsel->getLocalZOrder(), 2);
    ASSERT_TRUE(orsel->getCurrent(0));
    EXPECT_EQ(orsel->getCurrent(0)->getAnimationName(), "idle");
    // Nothing plays on the track yet. The checks at 0.6 s and 0.8 s bracket the delayed start that
    // keeps the two idles from moving in unison.
    EXPECT_EQ(tavin->getCurrent(0), nullptr);

    stepSeconds(0.6);
    EXPECT_EQ(tavin->getCurrent(0), nullptr);
    stepSeconds(0.2);
    ASSERT_TRUE(tavin->getCurrent(0));
    EXPECT_EQ(tavin->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_TRUE(tavin->getCurrent(0)->isLoop());
}

}  // namespace
