/*
 * Shows one batsman's timing, speed, power and style points, sells further points and opens his
 * stylish shots. The batsman's stored values are condensed into the shared state, from which the
 * labels, skill icons, level row, prices and button rule are drawn, so state has to be refreshed
 * before the view. A purchase goes out through the upgradeAttribute callback and, if accepted,
 * runs that same refresh with the after-upgrade flags set. Completing a level plays a
 * lock-breaking skeleton, whose end moves on to the unlocked shot.
 */
#include "Classes/Screens/Attributes/KXAttributesPageLayer.h"

#include <algorithm>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Attributes/AttributesLayoutElements.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/KXResourceNames.h"
#include "Classes/Screens/Widgets/KXSkeletonAnimation.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Array.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/SkeletonTrackEntry.h"

namespace layout = LayoutElements::attributes_page_layer;

namespace {

// One below the largest 32-bit int, so the breaking lock draws above the block's other children.
constexpr int kLockBreakZOrder = 0x7ffffffe;
// A block rests here at full size once its shot is shown; while its level is in progress it sits
// 35 units higher at 65 percent.
const eng::Vec2 kBlockShotPosition(100, 90);
const eng::Vec2 kBlockInProgressPosition(100, 125);
constexpr float kBlockInProgressScale = 0.65f;

// The pattern must hold exactly one %u, since a single unsigned is all that is passed for it.
std::string format(const char* pattern, unsigned value) {
    return eng::String::createWithFormat(pattern, value)->getText();
}

// These stems serve both as the start of the icon element names ("Timing_Skill_Icon") and as the
// Upgrade_name in the purchase event, so changing one affects layout lookup and analytics alike.
const char* skillIconStem(AttributeType type) {
    switch (type) {
        case ATTRIBUTE_TYPE_TIMING:
            return "Timing";
        case ATTRIBUTE_TYPE_SPEED:
            return "Speed";
        case ATTRIBUTE_TYPE_POWER:
            return "Power";
        case ATTRIBUTE_TYPE_STYLE:
            return "Style";
    }
    return "";
}

// Gives for example "player_timing_purchase_button"; addElement, the price labels and the button
// rule all find the button by this name, so it has to match the layout.
std::string purchaseButtonName(AttributeType type) {
    return std::string("player_") + KXAttributesPageLayer::attributeStem(type) + "_purchase_button";
}

}  // namespace

// Lower-case stems for element names such as "player_timing_label"; a value outside the enum gives
// an empty stem.
const char* KXAttributesPageLayer::attributeStem(AttributeType type) {
    switch (type) {
        case ATTRIBUTE_TYPE_TIMING:
            return "timing";
        case ATTRIBUTE_TYPE_SPEED:
            return "speed";
        case ATTRIBUTE_TYPE_POWER:
            return "power";
        case ATTRIBUTE_TYPE_STYLE:
            return "style";
    }
    return "";
}

// Works from the points alone. setUp tells a fresh display from a refresh after a purchase, which
// differ only when the total sits exactly on a level boundary.
KXAttributesPageLayer::SkillState KXAttributesPageLayer::skillState(unsigned timing, unsigned speed, unsigned power,
                                                                    unsigned style, bool setUp) {
    SkillState result;
    const unsigned points[4] = {timing, speed, power, style};
    for (int i = 0; i < 4; ++i) {
        result.points[i] = points[i];
        result.total += points[i];
    }
    const unsigned maxTotal = 4 * kPointsPerLevel;
    // With a total of exactly kPointsPerLevel, set-up gives index 1 and the row moves on to level
    // 2. After a purchase the index drops back to 0, so the row still shows the level just
    // completed while its lock breaks. At the maximum total the index stays at 3, the last level.
    result.skillIndex = result.total / kPointsPerLevel;
    if (result.total >= maxTotal)
        result.skillIndex = 3;
    else if (!setUp && result.total % kPointsPerLevel == 0 && result.skillIndex > 0)
        result.skillIndex -= 1;
    for (int i = 0; i < 4; ++i) {
        // Signed arithmetic matters here: an attribute with 0 points at skill index 1 comes out
        // negative and is clamped to 0, where unsigned values would wrap to a huge number.
        const int steps = static_cast<int>(points[i]) - kStepsPerLevel * static_cast<int>(result.skillIndex);
        // An uneven save (one attribute far ahead of the others) would give
        // steps beyond the level, and a 20-point attribute an enabled button.
        result.steps[i] = std::clamp(steps, 0, kStepsPerLevel);
    }
    return result;
}

KXAttributesPageLayer* KXAttributesPageLayer::create(const NavigationCallback& navigation,
                                                     const HandleHUDVisibilityFunc& hud,
                                                     const UpgradeAttributeFunc& upgrade, CPlayerData* batsman,
                                                     AttributesCostsData* costTable, StylishShotsData* shotTable) {
    ScreenContext context;
    context.navigation = navigation;
    context.hudVisibility = hud;
    context.services.upgradeAttribute = upgrade;
    return eng::create<KXAttributesPageLayer>([&](KXAttributesPageLayer* page) {
        // The team owns the batsman; a reloaded team must not leave the page without him.
        page->player = batsman;
        // Paired with the release in the destructor. The batsman is set before initScreen because
        // prepareScreen refuses a page without one.
        eng::safeRetain(page->player);
        page->costs = costTable;
        page->shots = shotTable;
        return page->initScreen(SCREEN_ATTRIBUTES_PAGE, context);
    });
}

// The page number counts from 1 over the featured batsmen only: entries of type OTHER, or that are
// no CPlayerData, are passed over. Page 2 is thus the second featured batsman, wherever he stands
// in the array; 0 or a number past the last one is logged and yields nullptr.
UIOverlay* KXAttributesPageLayer::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<AttributesArguments>(context, "KXAttributesPageLayer::create");
    if (!arguments || !arguments->players) return nullptr;
    int featured = 0;
    for (eng::Ref* entry : *arguments->players) {
        auto* player = dynamic_cast<CPlayerData*>(entry);
        if (!player || player->getPlayerType() == USER_PLAYER_TYPE_OTHER) continue;
        if (++featured == arguments->page)
            return create(context.navigation, HandleHUDVisibilityFunc(), context.services.upgradeAttribute, player,
                          arguments->costs, arguments->shots);
    }
    logInvalidScreenArguments("KXAttributesPageLayer::create");
    return nullptr;
}

KXAttributesPageLayer::~KXAttributesPageLayer() { eng::safeRelease(player); }

bool KXAttributesPageLayer::prepareScreen(const ScreenContext& context) {
    if (!player) {
        eng::log("ERROR: Invalid input argument passed to KXAttributesPageLayer::init");
        return false;
    }
    upgradeAttribute = context.services.upgradeAttribute;
    return true;
}

// The base class handles the element first. This override then builds the sprite buttons whose
// names it knows, because their handlers need an attribute or a shot level bound to them; other
// names end at the handler check.
void KXAttributesPageLayer::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "sprite_button") return;
    const std::string name = element->textForKey("name");
    KXLayoutManager::PressCallback handler;
    // type is captured by value, so each handler keeps its own attribute after the loop has moved
    // on.
    for (AttributeType type : kOrder)
        if (name == purchaseButtonName(type)) handler = [this, type](eng::Ref*) { purchaseButtonPressed(type); };
    for (unsigned level = 1; level <= 4; ++level)
        if (name == format("skill_level_%u", level)) handler = [this, level](eng::Ref*) { shotPressed(level); };
    if (!handler) return;
    SpriteButton* button = KXLayoutManager::getInstance()->createSpriteButton(element, handler);
    if (!button) return;
    parent->addChild(button, 1);
    // Registered under its layout name so that getElement can find it later for textures, prices
    // and enabling.
    elements->setObject(button, name);
}

void KXAttributesPageLayer::addBatsmanSpine() {
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    avatar = KXSkeletonAnimation::create("menuBatsman.json", "menuBatsman.atlas", 1.0f);
    // Without the skeleton the page still works; avatar stays null and the upgrade animation is
    // skipped.
    if (!avatar) return;
    avatar->setName(kAvatarName);
    avatar->setSkin(player->getPlayerType() == USER_PLAYER_TYPE_ORSEL ? "Orsel" : "Tavin");
    avatar->setScale(1.35f);
    avatar->setPosition(eng::Vec2(0.85f * visible.width, 0.52f * visible.height));
    avatar->setAnimation(1, "Idle", true);
    safeAreaLayer->addChild(avatar, 0);
}

void KXAttributesPageLayer::show() {
    blockTouchesToLowerLayers(false);
    setupLayerFromData();
}

// Elements the layout lacks are passed over, as the cast of a null element gives null.
void KXAttributesPageLayer::setupLayerFromData() {
    auto setText = [this](const char* name, const std::string& text) {
        if (auto* label = dynamic_cast<eng::Label*>(getElement(name))) label->setString(text);
    };
    setText(layout::player_runs_value_label, format("%u", player->getRuns()));
    setText(layout::player_sixes_value_label, format("%u", player->getSixes()));
    setText(layout::player_strike_rate_value_label,
            eng::String::createWithFormat("%.2f", static_cast<double>(player->getStrikeRate()))->getText());
    setText(layout::player_fours_value_label, format("%u", player->getFours()));
    // The values come first, since the view reads only what they leave in state.
    updateAttributeValues(true);
    updateAttributeView(false);
}

// Four stored units make one shown point and the remainder is dropped: a stored 23 shows as 5, and
// a negative value counts as 0.
void KXAttributesPageLayer::updateAttributeValues(bool setUp) {
    auto points = [this](AttributeType type) {
        return static_cast<unsigned>(std::max(0, player->getPlayerAttributeValue(type))) / 4;
    };
    // state.points[i] is later read together with kOrder[i], so kOrder has to list timing, speed,
    // power and style in this same order.
    state = skillState(points(ATTRIBUTE_TYPE_TIMING), points(ATTRIBUTE_TYPE_SPEED), points(ATTRIBUTE_TYPE_POWER),
                       points(ATTRIBUTE_TYPE_STYLE), setUp);
}

// The skill index stops at 3 and can never reach level 4, so the last shot is judged by the total
// instead.
bool KXAttributesPageLayer::isShotUnlocked(unsigned level) const {
    return level < 4 ? state.skillIndex >= level : state.total >= 4 * kPointsPerLevel;
}

// Redraws everything that depends on state, on set-up and after each accepted purchase.
// afterUpgrade adds the lock animation for a newly reached level and marks the unlock as played on
// the batsman.
void KXAttributesPageLayer::updateAttributeView(bool afterUpgrade) {
    for (int i = 0; i < 4; ++i) {
        const AttributeType type = kOrder[i];
        if (auto* label =
                dynamic_cast<eng::Label*>(getElement(std::string("player_") + attributeStem(type) + "_label")))
            label->setString(format("%u", state.points[i]));
        if (auto* icon = dynamic_cast<eng::Sprite*>(getElement(std::string(skillIconStem(type)) + "_Skill_Icon")))
            icon->setTexture(format("ICON_Skill_%u.png", static_cast<unsigned>(state.steps[i])));
    }
    showUnlockedBlocks(afterUpgrade);
    showSkillLevelRow();
    if (afterUpgrade) {
        player->achievementUnlockAnimationPlayed();
        player->setIsPlayerUpgradedLast(false);
    }
    if (auto* name = dynamic_cast<eng::Label*>(getElement(layout::player_name)))
        name->setString(toupper(player->getFirstName()));
    if (auto* total = dynamic_cast<eng::Label*>(getElement(layout::player_skill_value)))
        total->setString(format("%u", state.total));
    for (int i = 0; i < 4; ++i) {
        const AttributeType type = kOrder[i];
        // The index is the points before the next upgrade, as the shell charges it.
        const unsigned price = costs ? costs->getSkillUpgradeCost(state.points[i], type) : 0;
        // A price of 0 reads "FREE", which is also the text when there is no cost table.
        if (auto* label = dynamic_cast<eng::Label*>(getElement(purchaseButtonName(type) + "_label_value")))
            label->setString(price == 0 ? std::string("FREE") : format("%u", price));
    }
    applyButtonRule();
}

// Puts the shot pictures on the blocks of the levels reached. The highest reached block is renamed
// as a mark that this has been done.
void KXAttributesPageLayer::showUnlockedBlocks(bool afterUpgrade) {
    const unsigned total = state.total;
    // Below the first level nothing is unlocked; past this check reached is at least 1, so reached
    // - 1 cannot wrap.
    if (total < kPointsPerLevel) return;
    const unsigned reached = std::min(4u, total / kPointsPerLevel);
    eng::Node* block = getElement(format("skill_level_block%u", reached));
    // A marked block ends the work here, so further purchases within the same level do not break
    // its lock again.
    if (!block || block->getName() == kUnlockedBlockName) return;
    auto showShot = [this](eng::Node* target, unsigned level) {
        auto* sprite = dynamic_cast<eng::Sprite*>(target);
        const std::string picture = getStylishShotAssetForAchievement(level);
        // An empty picture name leaves the block's present texture in place.
        if (sprite && !picture.empty()) sprite->setTexture(picture);
        if (target) target->setPosition(kBlockShotPosition);
    };
    block->setName(kUnlockedBlockName);
    showShot(block, reached);
    if (afterUpgrade) {
        // Kept zero-based; the end listener adds 1 to get the shot level back.
        unlockingBlockIndex = reached - 1;
        showBreakingLockAnimation(block);
    }
    // With reached at 1 the loop does not run, and it stops at 0 before the unsigned counter could
    // wrap.
    for (unsigned lower = reached - 1; lower >= 1; --lower) {
        eng::Node* lowerBlock = getElement(format("skill_level_block%u", lower));
        showShot(lowerBlock, lower);
        if (lowerBlock && lower == 1 && (reached == 2 || reached == 3)) lowerBlock->setScale(1.0f);
    }
}

// Exactly one level, skillIndex + 1, is drawn as in progress; the levels after it show the total
// they require, and the levels before it show neither count nor bar.
void KXAttributesPageLayer::showSkillLevelRow() {
    const unsigned inProgress = state.skillIndex + 1;
    for (unsigned level = 1; level <= 4; ++level) {
        const unsigned required = kPointsPerLevel * level;
        auto* button = dynamic_cast<SpriteButton*>(getElement(format("skill_level_%u", level)));
        eng::Node* block = getElement(format("skill_level_block%u", level));
        eng::Node* emptyBar = getElement(format("skill_empty_bar_block%u", level));
        eng::Node* fillBar = getElement(format("skill_fill_bar_block%u", level));
        eng::Node* count = getElement(format("skill_level_%u_required_count", level));
        if (!button) continue;
        // The row is redrawn after each purchase, so the earlier label has to go or labels would
        // pile up on the button.
        if (eng::Node* old = button->getChildByName(kRequiredLabelName)) old->removeFromParentAndCleanup(true);
        auto* layout = dynamic_cast<eng::Dictionary*>(button->getUserObject());
        const std::string asset = layout ? layout->textForKey("asset_image") : std::string();
        std::string suffix;
        if (level == inProgress) {
            suffix = "_pressed";
            if (block) {
                block->setScale(kBlockInProgressScale);
                block->setPosition(kBlockInProgressPosition);
            }
            if (auto* label = dynamic_cast<eng::Label*>(count)) {
                label->setString(
                    eng::String::createWithFormat("%d/%d", static_cast<int>(state.total), static_cast<int>(required))
                        ->getText());
                label->setVisible(true);
            }
            if (emptyBar) emptyBar->setVisible(true);
            // The bar measures the whole total, not the part gained in this level: halfway through
            // level 2 it stands at 1.5 / 2 = 0.75.
            if (fillBar) fillBar->setScaleX(static_cast<float>(state.total) / static_cast<float>(required));
            // This also holds on set-up at exactly the maximum total, where the index stays at 3
            // and level 4 remains the current one.
            if (state.total == required) {
                // Right after the upgrade that completes the level.
                if (count) count->setVisible(false);
                if (emptyBar) emptyBar->setVisible(false);
                if (block) {
                    block->setScale(1.0f);
                    block->setPosition(kBlockShotPosition);
                }
            }
        } else {
            if (count) count->setVisible(false);
            if (emptyBar) emptyBar->setVisible(false);
            if (level > inProgress) {
                eng::Label* label = createLabel(format("%u", required), FONT_SIZE_TITLE_3, FONT_STYLE_0,
                                                eng::Color3B::BLACK, KXLayoutManager::kLabelFont);
                if (label) {
                    label->setPosition(eng::Vec2(140, 80));
                    label->setName(kRequiredLabelName);
                    button->addChild(label, 1);
                }
            }
        }
        // The picture stem comes from the layout document.
        if (KXResourceNames::isPlainName(asset)) button->setTexture(asset + suffix + ".png");
    }
}

// An attribute that has used up its steps in the current level cannot be bought further until the
// skill index rises.
void KXAttributesPageLayer::applyButtonRule() {
    for (int i = 0; i < 4; ++i) {
        auto* button = dynamic_cast<SpriteButton*>(getElement(purchaseButtonName(kOrder[i])));
        if (!button) continue;
        const bool full = state.steps[i] >= kStepsPerLevel;
        button->setEnabled(!full);
        button->setOpacity(full ? kDisabledOpacity : 255);
    }
}

void KXAttributesPageLayer::purchaseButtonPressed(AttributeType type) {
    KXSoundManager::sharedManager()->playSoundEffect("button_standard");
    // A missing callback or a refused upgrade ends here, with no event logged and the page
    // unchanged.
    if (!upgradeAttribute || !upgradeAttribute(type, player, screenName)) return;
    logAttributeBuyEvent(type);
    // false keeps a just completed level current, so the row and the breaking lock refer to the
    // same block.
    updateAttributeValues(false);
    updateAttributeView(true);
    playUpgradeAniamtionOnSpineAvatar();
}

void KXAttributesPageLayer::playUpgradeAniamtionOnSpineAvatar() {
    if (!avatar) return;
    // Track 1 is where addBatsmanSpine started the idle loop, so this replaces it.
    avatar->setAnimation(1, "Upgraded", false);
    avatar->addAnimation(0, "Idle", true, 0.0f);
}

// Both ways carry the batsman and the level as decimal text, but under different keys:
// "unlocked_shot_index" for an unlocked shot and "shot_index" for a locked one.
void KXAttributesPageLayer::shotPressed(unsigned level) {
    eng::Dictionary* data = eng::Dictionary::create();
    data->setObject(player, "player_data");
    if (isShotUnlocked(level)) {
        // No target of its own: the shell shows the unlocked shot for this page's source.
        data->setObject(eng::String::create(format("%u", level)), "unlocked_shot_index");
        changeScreenButtonCallback(this, NavigationData(data));
        return;
    }
    data->setObject(eng::String::create(format("%u", level)), "shot_index");
    if (navigationCallback) navigationCallback(this, SCREEN_ATTRIBUTES_LOCKED_SHOT, NavigationData(data));
}

// When the block or the skeleton is missing it returns early, leaving the buttons as they were and
// causing no screen change.
void KXAttributesPageLayer::showBreakingLockAnimation(eng::Node* block) {
    if (!block) return;
    KXSkeletonAnimation* lock =
        KXSkeletonAnimation::create("breakingLock_attributes.json", "breakingLock_attributes.atlas", 1.0f);
    if (!lock) return;
    const eng::Size& size = block->getContentSize();
    lock->setName(kLockBreakName);
    lock->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    lock->setPosition(eng::Vec2(size.width / 2.0f, size.height / 2.0f));
    lock->setAnimation(0, "BreakingLock", false);
    block->addChild(lock, kLockBreakZOrder);
    // Its sounds are the skeleton's own ("sfx_" events); its end leads on.
    lock->setEndListener([this](int, eng::SkeletonTrackEntry*) { attributesLockBreakEndListener(); });
    // Keeps the player from starting something else before the animation's end changes the screen.
    if (disableButtons) disableButtons();
}

// Sends the same data as pressing an unlocked shot does, for the level whose lock has just broken.
void KXAttributesPageLayer::attributesLockBreakEndListener() {
    eng::Dictionary* data = eng::Dictionary::create();
    data->setObject(player, "player_data");
    data->setObject(eng::String::create(format("%u", unlockingBlockIndex + 1)), "unlocked_shot_index");
    changeScreenButtonCallback(this, NavigationData(data));
}

// Plays an unlock the batsman still reports as pending. It reads state.total, so the values must
// have been set up before; below the first level no lock breaks, yet the unlock is still marked as
// played.
void KXAttributesPageLayer::playPendingUnlockAnimations() {
    if (!player->getIsAchievementUnlockPending()) return;
    const unsigned total = state.total;
    if (total >= kPointsPerLevel) {
        unlockingBlockIndex = std::min(4u, total / kPointsPerLevel) - 1;
        showBreakingLockAnimation(getElement(format("skill_level_block%u", unlockingBlockIndex + 1)));
    }
    player->achievementUnlockAnimationPlayed();
    player->setIsPlayerUpgradedLast(false);
    // Back with the next set-up.
    for (AttributeType type : kOrder) {
        if (auto* button = dynamic_cast<SpriteButton*>(getElement(purchaseButtonName(type)))) {
            button->setEnabled(false);
            button->setOpacity(kDisabledOpacity);
        }
    }
}

// An empty result means there is no shot table or the id was not a plain name.
std::string KXAttributesPageLayer::getStylishShotAssetForAchievement(unsigned level) const {
    const std::string shot = shots ? shots->getStylishShotAtLevel(level, player->getPlayerType()) : std::string();
    // Shot ids come from a downloadable document and become part of a file name.
    if (!KXResourceNames::isPlainName(shot)) return std::string();
    return "ICON_Shot_" + shot + ".png";
}

// Called after the upgrade has gone through, so the points read from the batsman are already the
// new ones.
void KXAttributesPageLayer::logAttributeBuyEvent(AttributeType type) {
    const unsigned points = static_cast<unsigned>(std::max(0, player->getPlayerAttributeValue(type))) / 4;
    // The price paid is indexed by the points before the purchase: a batsman now at 7 paid the
    // cost at index 6. The check for points above 0 keeps the subtraction from wrapping.
    const unsigned price = costs && points > 0 ? costs->getSkillUpgradeCost(points - 1, type) : 0;
    eng::Dictionary* parameters = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    parameters->setObject(eng::String::create("Buy"), "Action");
    parameters->setObject(eng::String::create(format("%u", points)), "Player_skill");
    parameters->setObject(eng::String::create(player->getPlayerType() == USER_PLAYER_TYPE_ORSEL ? "Orsel" : "Tavin"),
                          "Upgrade_player");
    parameters->setObject(eng::String::create(skillIconStem(type)), "Upgrade_name");
    parameters->setObject(eng::String::create(format("%u", price)), "Upgrade_value");
    GameManager::sharedGameManager()->_logEvent("Non_IAP", parameters);
}
