// The match scene's tap controls: the menu that acts on touch-down, the three
// controls layouts (and the stored "auto"), and the side code a tap gives
// when the stadium is mirrored for a left-handed striker.
#include <string>
#include <vector>

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/MenuCustom.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/internal/InputInjector.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"
#include "support/EngineTest.h"

namespace {

using autoplay::MatchDriver;
using matchtest::LevelShape;
using matchtest::MatchFixture;

// Two 100-point buttons side by side, with a gap between them.
class MenuCustomTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        left = button("left", 100.0f);
        right = button("right", 300.0f);
        menu = MenuCustom::create(left, right, nullptr);
        menu->setPosition(0.0f, 0.0f);
        scene->addChild(menu);
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->stepFrame();
    }

    eng::MenuItem* button(const std::string& name, float x) {
        eng::MenuItem* item = eng::MenuItem::create([this, name](eng::Ref*) { activated.push_back(name); });
        item->setContentSize(eng::Size(100.0f, 100.0f));
        item->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        item->setPosition(x, 100.0f);
        return item;
    }

    static eng::InputInjector* finger() { return eng::InputInjector::getInstance(); }

    eng::Scene* scene = nullptr;
    MenuCustom* menu = nullptr;
    eng::MenuItem* left = nullptr;
    eng::MenuItem* right = nullptr;
    std::vector<std::string> activated;
};

TEST_F(MenuCustomTest, TouchDownActivatesAtOnceAndLiftingDoesNothing) {
    EXPECT_TRUE(finger()->touchBegan(0, {150.0f, 150.0f}));
    EXPECT_EQ(activated, (std::vector<std::string>{"left"}));
    EXPECT_TRUE(left->isSelected());
    finger()->touchEnded(0, {150.0f, 150.0f});
    EXPECT_EQ(activated, (std::vector<std::string>{"left"}));
    EXPECT_FALSE(left->isSelected());
    EXPECT_EQ(menu->getState(), eng::Menu::State::WAITING);
}

TEST_F(MenuCustomTest, SlidingSelectsWithoutActivatingAndGapsAreRefused) {
    // Landing in the gap is refused, and sliding onto a button then does nothing.
    EXPECT_FALSE(finger()->touchBegan(0, {250.0f, 150.0f}));
    finger()->touchMoved(0, {350.0f, 150.0f});
    finger()->touchEnded(0, {350.0f, 150.0f});
    EXPECT_TRUE(activated.empty());

    // Landing on one and sliding onto the other activates only the first.
    EXPECT_TRUE(finger()->touchBegan(1, {150.0f, 150.0f}));
    finger()->touchMoved(1, {350.0f, 150.0f});
    EXPECT_TRUE(right->isSelected());
    finger()->touchEnded(1, {350.0f, 150.0f});
    EXPECT_EQ(activated, (std::vector<std::string>{"left"}));
    EXPECT_FALSE(right->isSelected());
}

TEST_F(MenuCustomTest, ASecondFingerWhileOneIsDownIsRefused) {
    EXPECT_TRUE(finger()->touchBegan(0, {150.0f, 150.0f}));
    EXPECT_FALSE(finger()->touchBegan(1, {350.0f, 150.0f}));
    finger()->touchEnded(1, {350.0f, 150.0f});
    finger()->touchEnded(0, {150.0f, 150.0f});
    EXPECT_EQ(activated, (std::vector<std::string>{"left"}));
}

TEST_F(MenuCustomTest, HiddenOrDisabledMenusAndFadedOnesAct) {
    eng::Node* parent = eng::Node::create();
    menu->retain();
    menu->removeFromParent();
    parent->addChild(menu);
    menu->release();
    scene->addChild(parent);

    parent->setVisible(false);
    EXPECT_FALSE(finger()->tap({150.0f, 150.0f}));
    parent->setVisible(true);
    menu->setEnabled(false);
    EXPECT_FALSE(finger()->tap({150.0f, 150.0f}));
    EXPECT_TRUE(activated.empty());

    // A fully faded menu still takes the tap.
    menu->setEnabled(true);
    menu->fadeOut(0.5f);
    for (int frame = 0; frame < 40; ++frame) eng::Director::getInstance()->stepFrame();
    EXPECT_EQ(menu->getOpacity(), 0);
    EXPECT_TRUE(finger()->tap({350.0f, 150.0f}));
    EXPECT_EQ(activated, (std::vector<std::string>{"right"}));
}

// ---------------------------------------------------------------------------
// The controls layouts in the match scene

struct LayoutCase {
    const char* name;
    controlsType stored;
    // Expected anchors and positions, in units of the visible origin (o), the
    // visible width (W) and each item's own size (w, h).
    eng::Vec2 leftAnchor, rightAnchor;
    // Position = o + (W * a + w * b, h * c)
    float leftW, leftw, lefth;
    float rightW, rightw, righth;
    const char* leftArt;
    bool mirrored;
};

class GamePlayLayoutTest : public MatchFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void TearDown() override {
        ScreenState::getInstance()->setControlsType(CONTROLS_CLASSIC);
        MatchFixture::TearDown();
    }
};

TEST_P(GamePlayLayoutTest, TapButtonsSitWhereTheControlsTypePutsThem) {
    const LayoutCase& c = GetParam();
    ScreenState::getInstance()->setControlsType(c.stored);
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), false));
    ASSERT_TRUE(stepUntil([] { return MatchDriver::scene() && MatchDriver::scene()->tapMenu; }));
    GamePlay* scene = MatchDriver::scene();
    EXPECT_EQ(ScreenState::getInstance()->getControlsType(), c.stored) << "the stored setting stays";

    const eng::Vec2 o = ScreenState::getInstance()->getVisibleOrigin();
    const float W = eng::Director::getInstance()->getVisibleSize().width;
    auto expectAt = [&](eng::MenuItemSprite* item, const eng::Vec2& anchor, float a, float b, float c2,
                        const char* which) {
        ASSERT_TRUE(item) << which;
        const eng::Size size = item->getContentSize();
        EXPECT_GT(size.width, 0.0f) << which;
        EXPECT_EQ(item->getAnchorPoint(), anchor) << which;
        EXPECT_FLOAT_EQ(item->getPosition().x, o.x + W * a + size.width * b) << which;
        EXPECT_FLOAT_EQ(item->getPosition().y, o.y + size.height * c2) << which;
    };
    expectAt(scene->leftTapButton, c.leftAnchor, c.leftW, c.leftw, c.lefth, "left");
    expectAt(scene->rightTapButton, c.rightAnchor, c.rightW, c.rightw, c.righth, "right");
    EXPECT_EQ(scene->defendButton, nullptr) << "no defend button without batsman confidence";

    auto* normal = dynamic_cast<eng::Sprite*>(scene->leftTapButton->getNormalImage());
    ASSERT_TRUE(normal);
    EXPECT_NE(normal->getTexturePath().find(c.leftArt), std::string::npos) << normal->getTexturePath();
    EXPECT_EQ(normal->isFlippedX(), c.mirrored);
    EXPECT_EQ(scene->tapMenu->getOpacity(), 0);
    EXPECT_EQ(scene->tapMenu->getLocalZOrder(), 3);
}

const eng::Vec2 kBottomLeft(0.0f, 0.0f), kBottomRight(1.0f, 0.0f);

INSTANTIATE_TEST_SUITE_P(Controls, GamePlayLayoutTest,
                         ::testing::Values(LayoutCase{"Classic", CONTROLS_CLASSIC, kBottomLeft, kBottomRight, 0, 0, 0,
                                                      1, 0, 0, "_Classic_L.png", false},
                                           LayoutCase{"Left", CONTROLS_LEFT, kBottomLeft, kBottomLeft, 0, 1, 1, 0, 2,
                                                      0.4f, "_Thumb_R.png", true},
                                           LayoutCase{"Right", CONTROLS_RIGHT, kBottomRight, kBottomRight, 1, -2, 0.4f,
                                                      1, -1, 1, "_Thumb_L.png", false},
                                           // "auto" has no layout of its own: it is laid out as classic.
                                           LayoutCase{"AutoPlaysAsClassic", CONTROLS_AUTO, kBottomLeft, kBottomRight, 0,
                                                      0, 0, 1, 0, 0, "_Classic_L.png", false}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The packaged user side opens with a right-handed batsman and then a
// left-handed one: a single puts the left-hander on strike and mirrors the
// stadium, and the buttons then give the row's other side.
TEST_F(MatchFixture, TapSideCodesFollowTheMirroredStadium) {
    LevelShape oneOver;
    oneOver.overs = 1;
    ASSERT_TRUE(startMatch(makeLevel(oneOver), false));
    struct Seen {
        bool mirrored;
        std::string batHand;
        int button;
        bool rowLeftHits;
    };
    std::vector<Seen> seen;
    MatchDriver driver({MatchDriver::result(1), MatchDriver::tapEarly(0), MatchDriver::result(1),
                        MatchDriver::tapEarly(0), MatchDriver::result(0), MatchDriver::result(0)});
    int live = -1;  // the delivery whose ball is in flight
    driver.onFrame([&](GamePlay* scene) {
        if (!scene || !scene->ball || scene->gamePlayState != STATE_BALL_LIVE) return;
        if (!scene->isBowlCompleted) {
            live = driver.deliveriesPlayed();
            return;
        }
        // The tapped deliveries are the second and the fourth; each is read once it is booked.
        const int played = live;
        if ((played != 1 && played != 3) || seen.size() != static_cast<size_t>(played / 2)) return;
        const BallOutput& output = scene->ball->getBallOutput();
        BallData* row = scene->ball->getBallData();
        if (!row) return;
        Player* striker = TManager::getInstance()->getOnStrikeBatsman();
        seen.push_back({scene->gameLayer->getScaleX() < 0.0f, striker->getPlayerData()->getBatHand(),
                        output.input.button, row->getShotOnLeftButton() == "hit"});
    });
    ASSERT_TRUE(driver.playToEnd());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].batHand, "left");
    EXPECT_TRUE(seen[0].mirrored);
    EXPECT_EQ(seen[1].batHand, "right");
    EXPECT_FALSE(seen[1].mirrored);
    // The driver taps the button on the hitting side of the screen; the ball hears the row's side.
    for (const Seen& s : seen) EXPECT_EQ(s.button, s.rowLeftHits ? TAP_BUTTON_LEFT : TAP_BUTTON_RIGHT);
}

// ---------------------------------------------------------------------------
// A whole match in either orientation

struct FrameCase {
    const char* name;
    float width, height;
};

class BothOrientationsTest : public MatchFixture, public ::testing::WithParamInterface<FrameCase> {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // As the launch sets the view up.
        eng::GLView::setDefaultFrameSize(GetParam().width, GetParam().height);
        eng::GLView* view = eng::GLView::createWithName("My Game");
        eng::Director::getInstance()->setOpenGLView(view);
        view->setDesignResolutionSize(1536.0f, 2048.0f, eng::ResolutionPolicy::NO_BORDER);
    }
};

// The first challenge tapped at every sweet spot is six sixes, in portrait
// and in landscape alike: each button the finger lands on is the one it aims
// at, inside the visible area, and the two never overlap.
TEST_P(BothOrientationsTest, OnTimeTapsPlayTheFirstChallengeAsSixSixes) {
    ASSERT_TRUE(startMatch(packagedLevel("1"), false));
    ASSERT_TRUE(stepUntil([] { return MatchDriver::scene() && MatchDriver::scene()->tapMenu; }));
    GamePlay* scene = MatchDriver::scene();
    const eng::Rect visible(eng::Director::getInstance()->getVisibleOrigin(),
                            eng::Director::getInstance()->getVisibleSize());
    const eng::Rect left = scene->leftTapButton->getBoundingBox();
    const eng::Rect right = scene->rightTapButton->getBoundingBox();
    EXPECT_FALSE(left.intersectsRect(right));
    for (const eng::Rect& button : {left, right}) {
        EXPECT_TRUE(visible.containsPoint(button.origin));
        EXPECT_TRUE(visible.containsPoint(eng::Vec2(button.getMaxX(), button.getMaxY())));
    }

    MatchDriver driver(std::vector<MatchDriver::Delivery>(6, MatchDriver::tapEarly(0)));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.end().balls, 6u);
    EXPECT_EQ(driver.end().wickets, 0u);
    EXPECT_EQ(driver.end().sixes, 6u);
    EXPECT_EQ(driver.end().score, 36u);
}

INSTANTIATE_TEST_SUITE_P(Frames, BothOrientationsTest,
                         ::testing::Values(FrameCase{"Portrait", 1080.0f, 1920.0f},
                                           FrameCase{"Landscape", 1920.0f, 1080.0f},
                                           FrameCase{"LandscapeTablet", 2048.0f, 1536.0f},
                                           FrameCase{"PortraitTablet", 1536.0f, 2048.0f}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
