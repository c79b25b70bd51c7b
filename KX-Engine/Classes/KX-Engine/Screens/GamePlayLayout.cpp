// GamePlay: the tap controls and their layouts, the timing bar and its
// feedback, and the pause buttons that frame the HUD.
#include <algorithm>
#include <utility>

#include "Classes/LevelManager/CLevelData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/MenuCustom.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

#include <algorithm>
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/Sprite.h"

namespace {

// Higher values draw on top: the tap menu lies below the timing panel, the HUD above that panel,
// and the pause buttons above the HUD.
const int kTapMenuZOrder = 3;
const int kTimingPanelZOrder = 12;
const int kHudZOrder = 13;
// Shared by value with GamePlayEnd.cpp, as is kTimingPanelTag, so a change has to be made in both
// files.
const int kHudTag = 409;
const int kPauseButtonMenuZOrder = 14;
// The same number as kTapMoveActionTag does no harm: one is looked up among a node's children, the
// other among a node's actions.
const int kTimingPanelTag = 999;
const int kTimingIndicatorTag = 998;
const int kWrongButtonTag = 997;
// The running move of a tap item to a new layout.
const int kTapMoveActionTag = 999;
const float kTapMoveSeconds = 0.5f;
const float kTapFadeSeconds = 0.5f;

// Where the tap items of one controls layout go.
struct TapPlace {
    // The anchor says which corner of the item sits on the position: (0, 0) is the bottom left,
    // (1, 0) the bottom right.
    eng::Vec2 anchor;
    eng::Vec2 position;
};

// The tap items' pictures of one controls layout: suffixes before ".png".
struct TapArt {
    std::string leftArt, rightArt;
    bool mirrored = false;
};

// The left-handed layout reuses the right-handed pictures: the two thumbs swap places and are
// flipped, so no separate files are needed. Every type other than left and right gets the classic
// art.
TapArt tapArtFor(controlsType type) {
    switch (type) {
        case CONTROLS_LEFT:
            return {"_Thumb_R", "_Thumb_L", true};
        case CONTROLS_RIGHT:
            return {"_Thumb_L", "_Thumb_R", false};
        default:
            return {"_Classic_L", "_Classic_R", false};
    }
}

// Built on TapArt so that one call answers both which pictures to load and where to put them.
struct TapLayout : TapArt {
    TapPlace left, right, defend;
};

const char* const kDefendArt = "_Defend";
const char* const kPressedSuffix = "_Pressed";
const char* const kTimingPanelPicture = "HUD/HUD_T1_standard_batting_TIMING.png";
const char* const kTimingIndicatorPicture = "HUD/Timing_Indicator.png";

// Positions need each item's own size, so the layout is worked out per item.
// W is the scene's whole visible width: the buttons sit at the screen's edges,
// not at those of the safe area's 9:16 column (in landscape that column is
// narrower than the two buttons, which then overlapped).
TapLayout tapLayoutFor(controlsType type, float W, const eng::Size& leftSize, const eng::Size& rightSize,
                       const eng::Size& defendSize) {
    // Positions start from the visible origin, which need not be (0, 0) when part of the scene
    // lies off the screen.
    const eng::Vec2 o = ScreenState::getInstance()->getVisibleOrigin();
    const eng::Vec2 bottomLeft(0.0f, 0.0f), bottomRight(1.0f, 0.0f);
    TapLayout layout;
    // Copies just the art half of the layout; the three places are filled in by the switch below.
    static_cast<TapArt&>(layout) = tapArtFor(type);
    switch (type) {
        case CONTROLS_LEFT:
            // Mirror image of the right-handed case, counted from the left edge. With items 200 by
            // 200 and the origin at 0, defend covers x from 0 to 200, left 200 to 400 and right
            // 400 to 600.
            layout.left = {bottomLeft, {o.x + leftSize.width, o.y + leftSize.height}};
            layout.right = {bottomLeft, {o.x + 2.0f * rightSize.width, o.y + 0.4f * rightSize.height}};
            layout.defend = {bottomLeft, {o.x, o.y + 1.4f * defendSize.height}};
            break;
        case CONTROLS_RIGHT:
            // The bottom-right anchor makes x the item's right edge. With W 1000 and items 200 by
            // 200, left ends at x 600 and starts at y 80, right ends at x 800 and starts at y 200,
            // and defend ends at x 1000 and starts at y 280, so the three stand side by side.
            layout.left = {bottomRight, {o.x + W - 2.0f * leftSize.width, o.y + 0.4f * leftSize.height}};
            layout.right = {bottomRight, {o.x + W - rightSize.width, o.y + rightSize.height}};
            layout.defend = {bottomRight, {o.x + W, o.y + 1.4f * defendSize.height}};
            break;
        default:
            layout.left = {bottomLeft, {o.x, o.y}};
            layout.right = {bottomRight, {o.x + W, o.y}};
            // Stacks defend above the right button by using the left button's height, which relies
            // on the two buttons being equally tall.
            layout.defend = {bottomRight, {o.x + W, o.y + leftSize.height}};
            break;
    }
    return layout;
}

// Returns null after logging the name when the picture cannot be made, so a caller that uses the
// result directly has to test it.
eng::Sprite* picture(const std::string& file, bool mirrored) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) {
        eng::log("GamePlay: no picture \"%s\"", file.c_str());
        return nullptr;
    }
    sprite->setFlippedX(mirrored);
    return sprite;
}

// The base carries no extension: a base ending in "_Classic_L" loads "_Classic_L.png" and
// "_Classic_L_Pressed.png". Both get the same flip, so the button does not turn around when
// pressed.
void giveArt(eng::MenuItemSprite* item, const std::string& base, bool mirrored) {
    item->setNormalImage(picture(base + ".png", mirrored));
    item->setSelectedImage(picture(base + kPressedSuffix + ".png", mirrored));
}

// A null node counts as size zero, which lets the layout be worked out for levels without a defend
// button.
eng::Size sizeOf(const eng::Node* node) { return node ? node->getContentSize() : eng::Size(); }

// Several HUD types share one panel picture. Null, for a type without a panel, makes
// givePausePicture leave the item bare and controlPictureFiles skip the entry.
const char* pausePictureLeft(hud_type type) {
    switch (type) {
        case HUD_T1_STANDARD:
        case HUD_T1_STANDARD_PLUS_COUNTER:
            return "HUD/HUD_T1_standard_batting.png";
        case HUD_T1_COUNTER:
            return "HUD/HUD_T1_counter.png";
        case HUD_T1_SCORE_PLUS_TIMER:
            return "HUD/HUD_T1_score_plus_timer.png";
        case HUD_T1_TWO_COUNTERS:
        case HUD_T1_LEADERBOARD_LMS:
            return "HUD/HUD_T1_leaderboard.png";
        case HUD_T2_STANDARD:
        case HUD_T2_STANDARD_PLUS_COUNTER:
            return "HUD/HUD_T2_standard_batting.png";
        case HUD_T2_COUNTER:
            return "HUD/HUD_T2_counter.png";
        case HUD_T2_SCORE_PLUS_TIMER:
            return "HUD/HUD_T2_score_plus_timer.png";
        case HUD_T2_TWO_COUNTERS:
        case HUD_T2_LEADERBOARD_LMS:
            return "HUD/HUD_T2_leaderboard.png";
        default:
            return nullptr;
    }
}

// Groups the types differently from the left side: counter, score with timer and two counters all
// share the plain pause picture, while the LMS leaderboard has a picture of its own.
const char* pausePictureRight(hud_type type) {
    switch (type) {
        case HUD_T1_STANDARD:
        case HUD_T1_STANDARD_PLUS_COUNTER:
            return "HUD/HUD_T1_standard_bowling.png";
        case HUD_T1_COUNTER:
        case HUD_T1_SCORE_PLUS_TIMER:
        case HUD_T1_TWO_COUNTERS:
            return "HUD/HUD_T1_pause.png";
        case HUD_T1_LEADERBOARD_LMS:
            return "HUD/HUD_T1_standard_bowling_LMS.png";
        case HUD_T2_STANDARD:
        case HUD_T2_STANDARD_PLUS_COUNTER:
            return "HUD/HUD_T2_standard_bowling.png";
        case HUD_T2_COUNTER:
        case HUD_T2_SCORE_PLUS_TIMER:
        case HUD_T2_TWO_COUNTERS:
            return "HUD/HUD_T2_pause.png";
        case HUD_T2_LEADERBOARD_LMS:
            return "HUD/HUD_T2_standard_bowling_LMS.png";
        default:
            return nullptr;
    }
}

// The panel shows the same picture pressed or not.
void givePausePicture(eng::MenuItemSprite* item, const char* file) {
    if (!item || !file) return;
    // Two separate sprites of one file, because a node can have just one parent.
    item->setNormalImage(picture(file, false));
    item->setSelectedImage(picture(file, false));
}

}  // namespace

// ---------------------------------------------------------------------------
// Tap controls

controlsType GamePlay::layoutControlsType() {
    const controlsType stored = ScreenState::getInstance()->getControlsType();
    // "auto" has no layout of its own: it plays as classic, and the stored setting stays.
    return stored == CONTROLS_LEFT || stored == CONTROLS_RIGHT ? stored : CONTROLS_CLASSIC;
}

// Ends without a suffix; callers append the art name and ".png". Without match data just the
// folder prefix remains.
std::string GamePlay::tapArtBase() const {
    return "IngameTapButtons/" + (matchStartData ? matchStartData->getButtonForLevel() : "");
}

// The endless partnership takes the switch from the match data, other level types from their level
// data. Missing match or level data means no bar.
bool GamePlay::isTimingBarShown() const {
    if (!matchStartData) return false;
    return matchStartData->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP
               ? matchStartData->getIsTimingBarEnabledForInfiniteMode()
               : matchStartData->getLevelData() && matchStartData->getLevelData()->isTimingBarEnabled();
}

// Lists the files that the setup methods in this file load, so a picture added there belongs here
// too. With the defend button, the timing bar and both pause panels it gives 3 * 2 + 2 + 2 = 10
// names; without the defend button and the bar it gives 6.
std::vector<std::string> GamePlay::controlPictureFiles() const {
    std::vector<std::string> files;
    const std::string art = tapArtBase();
    const TapArt tapArt = tapArtFor(layoutControlsType());
    std::vector<std::string> items = {tapArt.leftArt, tapArt.rightArt};
    if (matchStartData && matchStartData->isBatsmanConfidenceEnabled()) items.push_back(kDefendArt);
    for (const std::string& item : items) {
        files.push_back(art + item + ".png");
        files.push_back(art + item + kPressedSuffix + ".png");
    }
    if (isTimingBarShown()) {
        files.push_back(kTimingPanelPicture);
        files.push_back(kTimingIndicatorPicture);
    }
    const hud_type hud = matchStartData ? matchStartData->getLevelHudType() : HUD_TYPE_NONE;
    for (const char* file : {pausePictureLeft(hud), pausePictureRight(hud)})
        if (file) files.push_back(file);
    return files;
}

void GamePlay::setupControls() {
    const std::string art = tapArtBase();
    const controlsType type = layoutControlsType();
    // The art depends on the layout, and the layout on the art's size: pictures first.
    const TapLayout firstPass = tapLayoutFor(type, visibleSize.width, {}, {}, {});
    auto onTap = [this](eng::Ref* sender) { tapButtonPressed(sender); };
    leftTapButton = eng::MenuItemSprite::create();
    // Named, so that a player's script finds them on the screen.
    leftTapButton->setName("LeftTapButton");
    leftTapButton->setCallback(onTap);
    // The pictures give the items their size. The first pass was worked out with zero sizes, so
    // its art is valid but its positions are not used.
    giveArt(leftTapButton, art + firstPass.leftArt, firstPass.mirrored);
    rightTapButton = eng::MenuItemSprite::create();
    rightTapButton->setName("RightTapButton");
    rightTapButton->setCallback(onTap);
    giveArt(rightTapButton, art + firstPass.rightArt, firstPass.mirrored);
    if (matchStartData && matchStartData->isBatsmanConfidenceEnabled()) {
        defendButton = eng::MenuItemSprite::create();
        defendButton->setCallback(onTap);
        defendButton->setName("DefendButton");
        giveArt(defendButton, art + kDefendArt, false);
    }
    // Second pass, now with the real sizes; these are the positions that count.
    const TapLayout layout =
        tapLayoutFor(type, visibleSize.width, sizeOf(leftTapButton), sizeOf(rightTapButton), sizeOf(defendButton));
    leftTapButton->setAnchorPoint(layout.left.anchor);
    leftTapButton->setPosition(layout.left.position);
    rightTapButton->setAnchorPoint(layout.right.anchor);
    rightTapButton->setPosition(layout.right.position);
    if (defendButton) {
        defendButton->setAnchorPoint(layout.defend.anchor);
        defendButton->setPosition(layout.defend.position);
    }
    // The list ends at the first null, so defendButton, which may be null, has to come last: there
    // it merely ends the list early.
    tapMenu = MenuCustom::create(leftTapButton, rightTapButton, defendButton, nullptr);
    tapMenu->setPosition(0.0f, 0.0f);
    // The menu starts invisible and appears through showHideTapMenu(true). Its enabled state comes
    // from _tapMenuEnabled, which setTapMenuEnabled may have set before the menu existed.
    tapMenu->setOpacity(0);
    tapMenu->setEnabled(_tapMenuEnabled);
    addChild(tapMenu, kTapMenuZOrder);
}

// Applies a changed controls setting to buttons already on the screen: it changes the art,
// measures again and lets the items glide to their new places. Before setupControls has run it
// does nothing.
void GamePlay::repositionTapButtons() {
    if (!leftTapButton || !rightTapButton) return;
    const std::string art = tapArtBase();
    const controlsType type = layoutControlsType();
    for (eng::Node* item : {static_cast<eng::Node*>(leftTapButton), static_cast<eng::Node*>(rightTapButton),
                            static_cast<eng::Node*>(defendButton)}) {
        // An earlier move still running would pull the item towards its old target at the same
        // time as the new one.
        if (item) item->stopActionByTag(kTapMoveActionTag);
    }
    const TapLayout art0 = tapLayoutFor(type, visibleSize.width, {}, {}, {});
    // The new art must be in place before sizeOf is read below, since the layouts have pictures
    // that may differ in size. Defend keeps its picture, which is the same in every layout.
    giveArt(leftTapButton, art + art0.leftArt, art0.mirrored);
    giveArt(rightTapButton, art + art0.rightArt, art0.mirrored);
    const TapLayout layout =
        tapLayoutFor(type, visibleSize.width, sizeOf(leftTapButton), sizeOf(rightTapButton), sizeOf(defendButton));
    const std::pair<eng::Node*, TapPlace> moves[] = {
        {leftTapButton, layout.left}, {rightTapButton, layout.right}, {defendButton, layout.defend}};
    for (const auto& move : moves) {
        if (!move.first) continue;
        // The anchor switches at once while the position takes half a second. An item whose anchor
        // corner changes therefore shifts by its own width first and then glides.
        move.first->setAnchorPoint(move.second.anchor);
        eng::Action* action = eng::MoveTo::create(kTapMoveSeconds, move.second.position);
        action->setTag(kTapMoveActionTag);
        move.first->runAction(action);
    }
}

void GamePlay::setTapMenuEnabled(bool enabled) {
    // Stored even when there is no menu yet, so that setupControls can apply it later.
    _tapMenuEnabled = enabled;
    if (tapMenu) tapMenu->setEnabled(enabled);
}

void GamePlay::showHideTapMenu(bool show) {
    if (!tapMenu) return;
    if (show) {
        tapMenu->fadeIn(kTapFadeSeconds);
    } else {
        tapMenu->fadeOut(kTapFadeSeconds);
    }
}

void GamePlay::showHideFlairIndicator(bool show) {
    // Fades from the current opacity, so a call during an earlier fade does not jump back to a
    // fixed start value.
    if (footworkIndicator) footworkIndicator->runAction(eng::FadeTo::create(kTapFadeSeconds, show ? 255 : 0));
}

// ---------------------------------------------------------------------------
// Timing bar

void GamePlay::setupTimingBar() {
    // Adds a panel without looking for an existing one. Callers test kTimingPanelTag first, or a
    // second panel would lie over the first.
    if (!isTimingBarShown()) return;
    eng::Sprite* panel = picture(kTimingPanelPicture, false);
    if (!panel) return;
    const eng::Vec2 origin = ScreenState::getInstance()->getVisibleOrigin();
    panel->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
    panel->setPosition(origin.x, ScreenState::getInstance()->getVisibleSize(false).height);
    panel->setTag(kTimingPanelTag);
    addChild(panel, kTimingPanelZOrder);
    if (eng::Sprite* indicator = picture(kTimingIndicatorPicture, false)) {
        const eng::Size size = panel->getContentSize();
        // A child's position is measured inside its parent, so the fractions refer to the panel's
        // size. Later updates change just x; the height set here stays.
        indicator->setPosition(0.5f * size.width, 0.13f * size.height);
        indicator->setTag(kTimingIndicatorTag);
        indicator->setVisible(false);
        panel->addChild(indicator);
    }
}

// Shared lookup for the methods that move or hide the marker. Null is an ordinary answer for a
// level without a timing bar, and both callers then do nothing.
eng::Node* GamePlay::timingIndicator() {
    eng::Node* panel = getChildByTag(kTimingPanelTag);
    if (!panel) {
        eng::log("FATAL ERROR: ptrTimingPanel is null - GamePlay::updateTimingIndicatorPosition");
        return nullptr;
    }
    eng::Node* indicator = panel->getChildByTag(kTimingIndicatorTag);
    if (!indicator) eng::log("FATAL ERROR: ptrTimingIndicator is null - GamePlay::updateTimingIndicatorPosition");
    return indicator;
}

void GamePlay::updateTimingIndicatorPosition(int result, bool isEarly) {
    eng::Node* indicator = timingIndicator();
    if (!indicator) return;
    // A dot or a wicket sits furthest from the sweet spot, a four nearest it.
    const int steps = result >= -1 && result <= 4 ? 5 - std::max(result, 0) : 0;
    const float width = indicator->getParent()->getContentSize().width;
    const float offset = static_cast<float>(steps) * 0.0745f * width;
    // The sweet spot lies at 0.42 of the panel's width, not in its middle. On a panel 400 wide
    // that is 168: a four played early lands at 168 - 29.8 = 138.2, and a dot played late at 168 +
    // 149 = 317.
    indicator->setPositionX(0.42f * width + (isEarly ? -offset : offset));
    indicator->setVisible(true);
}

void GamePlay::hideTimingIndicator() {
    if (eng::Node* indicator = timingIndicator()) indicator->setVisible(false);
}

void GamePlay::displayIncorrectButtonLabel() {
    eng::Node* panel = getChildByTag(kTimingPanelTag);
    if (!panel) return;
    eng::Label* label =
        createLabel("WRONG BUTTON!", FONT_SIZE_TITLE_3, FONT_STYLE_0, eng::Color3B::WHITE, "Helvetica-Bold.otf");
    if (!label) return;
    const eng::Size size = panel->getContentSize();
    // Centred on the sweet spot that updateTimingIndicatorPosition uses, at the marker's height.
    label->setPosition(0.42f * size.width, 0.13f * size.height);
    // The tag is how removeIncorrectButtonLabel finds the label again; each call here adds a new
    // one, so the two calls belong in pairs.
    label->setTag(kWrongButtonTag);
    panel->addChild(label);
}

void GamePlay::removeIncorrectButtonLabel() {
    if (eng::Node* panel = getChildByTag(kTimingPanelTag)) panel->removeChildByTag(kWrongButtonTag, true);
}

// ---------------------------------------------------------------------------
// Pause buttons and the HUD

void GamePlay::setupInGamePauseButton() {
    // Without match data the type is HUD_TYPE_NONE, for which the picture functions return null
    // and the buttons stay without art.
    const hud_type type = matchStartData ? matchStartData->getLevelHudType() : HUD_TYPE_NONE;
    auto onPause = [this](eng::Ref* sender) { pauseButtonPressed(sender); };
    pauseButtonLeft = eng::MenuItemSprite::create();
    pauseButtonLeft->setCallback(onPause);
    pauseButtonRight = eng::MenuItemSprite::create();
    pauseButtonRight->setCallback(onPause);
    setPauseButtonTextures(type);
    const eng::Vec2 o = ScreenState::getInstance()->getVisibleOrigin();
    // Anchored at the top corners, so the panels touch the screen's edges whatever size their
    // pictures have.
    pauseButtonLeft->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
    pauseButtonLeft->setPosition(o.x, o.y + visibleSize.height);
    pauseButtonRight->setAnchorPoint(eng::Vec2(1.0f, 1.0f));
    pauseButtonRight->setPosition(o.x + visibleSize.width, o.y + visibleSize.height);
    pauseButtonMenu = eng::Menu::create(pauseButtonLeft, pauseButtonRight, nullptr);
    // With the menu at the origin, the item positions above count as scene coordinates.
    pauseButtonMenu->setPosition(0.0f, 0.0f);
    // Added under a tag because setPauseButtonsEnabled and rebuildPauseButtonsAndHud look it up
    // that way.
    addChild(pauseButtonMenu, kPauseButtonMenuZOrder, kPauseButtonMenuTag);

    TManager* teams = TManager::getInstance();
    // Has to come before getHud, whose result is added below, and after the textures are set,
    // since the HUD is handed the finished buttons. A HUD from before must already have left the
    // scene, which rebuildPauseButtonsAndHud sees to.
    teams->displayHUD(pauseButtonLeft, pauseButtonRight, type);
    if (KXHUDInterface* hud = teams->getHud()) addChild(hud, kHudZOrder, kHudTag);
}

void GamePlay::setPauseButtonTextures(hud_type type) {
    givePausePicture(pauseButtonLeft, pausePictureLeft(type));
    givePausePicture(pauseButtonRight, pausePictureRight(type));
}

// Hides the nodes without removing them, so the pause menu can still be found by its tag
// afterwards. The HUD is reached through TManager, as the scene keeps no pointer to it here.
void GamePlay::hideHud() {
    if (pauseButtonMenu) pauseButtonMenu->setVisible(false);
    if (KXHUDInterface* hud = TManager::getInstance()->getHud()) hud->setVisible(false);
}

// ---------------------------------------------------------------------------
// Stumps

void GamePlay::setStumps(bool force) {
    // After the match end the stumps stay as the last ball left them. force overrides this for a
    // regained wicket, whose callback can run while isMatchEnded is still set.
    if (!battingStumps || (isMatchEnded && !force)) return;
    battingStumps->setTexture("Stadium/Batting_" + stadium().getStumpsBGImageFile());
}
