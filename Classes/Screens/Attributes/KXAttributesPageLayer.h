#pragma once
// One page of the attributes screen: one featured batsman as an animated
// avatar with his career figures, his four attributes with their upgrade
// buttons and prices, and the row of four skill levels, each of which
// unlocks one stylish shot. An upgrade is paid through the shell; reaching
// the next 20 overall points breaks the new level's lock and then asks for
// the shot-unlocked overlay. A press on a level shows its shot again, or the
// locked-shot popup while it is locked.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/TeamManager/PlayerEnums.h"

class AttributesCostsData;
class CPlayerData;
class KXSkeletonAnimation;
class SpriteButton;
class StylishShotsData;

class KXAttributesPageLayer : public KXBaseLayer {
public:
    static constexpr const char* kUnlockedBlockName = "unlocked";
    static constexpr const char* kRequiredLabelName = "label_required_attributes";
    static constexpr const char* kAvatarName = "menu_batsman";
    static constexpr const char* kLockBreakName = "breaking_lock";
    static constexpr unsigned kPointsPerLevel = 20;
    static constexpr int kStepsPerLevel = 5;
    static constexpr uint8_t kDisabledOpacity = 150;

    // The page's figures in points: the four attributes (timing, speed,
    // power, style), their total, the skill index e (0..3) and each
    // attribute's upgrades in the level in progress (0..5).
    struct SkillState {
        unsigned points[4] = {0, 0, 0, 0};
        unsigned total = 0;
        unsigned skillIndex = 0;
        int steps[4] = {0, 0, 0, 0};
    };
    // The rule of the page: setUp is true while the page is being set up,
    // false right after an upgrade (the level just completed stays the one in
    // progress until the next set-up). Steps outside 0..5, which only an
    // uneven save can give, are brought within them.
    static SkillState skillState(unsigned timing, unsigned speed, unsigned power, unsigned style, bool setUp);
    // The four attributes in the page's order.
    static constexpr AttributeType kOrder[4] = {ATTRIBUTE_TYPE_TIMING, ATTRIBUTE_TYPE_SPEED, ATTRIBUTE_TYPE_POWER,
                                                ATTRIBUTE_TYPE_STYLE};
    // The element-name stem of an attribute ("timing", "speed", "power", "style").
    static const char* attributeStem(AttributeType type);

    static KXAttributesPageLayer* create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                                         const UpgradeAttributeFunc& upgrade, CPlayerData* player,
                                         AttributesCostsData* costs, StylishShotsData* shots);
    // The table's factory: the featured batsman of AttributesArguments' page (1 or 2).
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXAttributesPageLayer() override;

    // Unblocks touches (the pager must get the swipes) and sets the page up; no UIOverlay::show.
    void show() override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void setDisableButtonsCallback(std::function<void()> callback) { disableButtons = std::move(callback); }

    void setupLayerFromData();
    void updateAttributeValues(bool setUp);
    void updateAttributeView(bool afterUpgrade);
    void purchaseButtonPressed(AttributeType type);
    void shotPressed(unsigned level);
    void playUpgradeAniamtionOnSpineAvatar();
    void showBreakingLockAnimation(eng::Node* block);
    void playPendingUnlockAnimations();
    // "ICON_Shot_<id>.png" of the batsman's shot at that skill level; empty
    // when the id is not a plain name.
    std::string getStylishShotAssetForAchievement(unsigned level) const;
    void logAttributeBuyEvent(AttributeType type);

    CPlayerData* getPlayer() const { return player; }
    const SkillState& getSkillState() const { return state; }
    unsigned getUnlockingBlockIndex() const { return unlockingBlockIndex; }
    KXSkeletonAnimation* getAvatar() const { return avatar; }

protected:
    // Refuses a page without its batsman.
    bool prepareScreen(const ScreenContext& context) override;
    void screenStarted() override { addBatsmanSpine(); }

private:
    friend struct eng::Construction;
    KXAttributesPageLayer() = default;
    void addBatsmanSpine();
    void showUnlockedBlocks(bool afterUpgrade);
    void showSkillLevelRow();
    void applyButtonRule();
    bool isShotUnlocked(unsigned level) const;
    void attributesLockBreakEndListener();

    unsigned unlockingBlockIndex = 0;
    KXSkeletonAnimation* avatar = nullptr;
    CPlayerData* player = nullptr;  // retained
    AttributesCostsData* costs = nullptr;
    StylishShotsData* shots = nullptr;
    SkillState state;
    UpgradeAttributeFunc upgradeAttribute;
    std::function<void()> disableButtons;
};
