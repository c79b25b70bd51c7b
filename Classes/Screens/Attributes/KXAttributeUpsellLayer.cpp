/*
 * Offers the batsman one attribute upgrade, optionally behind a bundle of free dollars that has to
 * be taken or skipped first. prepareScreen keeps the offer, the bundle and the service functions,
 * and the start hook builds either the bundle view or the unlock panel from them. A successful
 * upgrade plays an animation and then completes: it navigates on at once, or first opens the
 * unlocked-shot overlay and waits for its closed event. Skipping and navigating on share one flag,
 * so the layer asks to leave only once.
 */
#include "Classes/Screens/Attributes/KXAttributeUpsellLayer.h"

#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/PresentationModels/KXDollarPurchaseCellViewModel.h"
#include "Classes/Screens/Attributes/AttributesLayoutElements.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/CopyTextFormat.h"
#include "Classes/Screens/Widgets/SpineButton.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/CallFunc.h"
#include "engine/ClippingNode.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"

namespace layout = LayoutElements::attribute_upsell_layer;

namespace {

constexpr const char* kCompletionStep = "attributeUpgradeCompleted";
constexpr int kBatsmanZOrder = 2;
// Each further shot costs another 20 overall points: the first needs 20, the third 60.
constexpr int kPointsPerShot = 20;

// Sent once when the factory has built the layer and again when the layer is destroyed, so
// listeners hear of both changes.
void hop() { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop"); }

// Gives the id of the sales text for an attribute. Null marks an unknown attribute, which the
// caller must test before looking up the text.
const char* upsellCopyText(AttributeType attribute) {
    switch (attribute) {
        case ATTRIBUTE_TYPE_TIMING:
            return "timing_upsell";
        case ATTRIBUTE_TYPE_POWER:
            return "power_upsell";
        case ATTRIBUTE_TYPE_SPEED:
            return "speed_upsell";
        case ATTRIBUTE_TYPE_STYLE:
            return "style_upsell";
        default:
            return nullptr;
    }
}

// Unlike its neighbours, this returns an empty string for an unknown attribute, because the result
// goes straight into the bundle message without a check.
const char* attributeName(AttributeType attribute) {
    switch (attribute) {
        case ATTRIBUTE_TYPE_TIMING:
            return "Timing";
        case ATTRIBUTE_TYPE_POWER:
            return "Power";
        case ATTRIBUTE_TYPE_SPEED:
            return "Speed";
        case ATTRIBUTE_TYPE_STYLE:
            return "Style";
        default:
            return "";
    }
}

const char* badgePicture(AttributeType attribute) {
    switch (attribute) {
        case ATTRIBUTE_TYPE_TIMING:
            return "BADGE_Timing.png";
        case ATTRIBUTE_TYPE_POWER:
            return "BADGE_Power.png";
        case ATTRIBUTE_TYPE_SPEED:
            return "BADGE_Speed.png";
        case ATTRIBUTE_TYPE_STYLE:
            return "BADGE_Style.png";
        default:
            return nullptr;
    }
}

std::string copyText(const char* id) { return KXCommonController::getInstance()->getTextFromCopyData(id); }

}  // namespace

KXAttributeUpsellLayer::~KXAttributeUpsellLayer() {
    // Balances the retains made in prepareScreen.
    eng::safeRelease(offer);
    eng::safeRelease(bundleOffer);
    if (overlayClosedListener)
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(overlayClosedListener);
    hop();
}

bool KXAttributeUpsellLayer::prepareScreen(const ScreenContext& context) {
    const auto& arguments = std::get<AttributeUpsellArguments>(context.arguments);
    // Without an offer there is nothing to show, so creation is refused here, before anything is
    // retained. The std::get above throws on other argument types and depends on the check in
    // createFromContext.
    if (!arguments.model) {
        eng::log("The user has consumed all attribute upsells. KXAttributeUpsellLayer::init is returing false; ");
        return false;
    }
    offer = arguments.model;
    offer->retain();
    bundleOffer = arguments.offer;
    // The bundle may be null, and a null bundle later selects the plain upgrade view.
    eng::safeRetain(bundleOffer);
    level = arguments.level;
    upgradeFunc = context.services.upgradeAttribute;
    addCurrencyFunc = context.services.addCurrency;
    return true;
}

// Both skip buttons share a handler, so leaving from the bundle view and from the upgrade view
// reports the same "skip".
KXBaseLayer::ScreenButtons KXAttributeUpsellLayer::screenButtons() {
    return {{kUpgradeButton, handler(&KXAttributeUpsellLayer::upgradeButtonPressCallback)},
            {kSkipButton, handler(&KXAttributeUpsellLayer::skipButtonPressCallback)},
            {kSkipBundleButton, handler(&KXAttributeUpsellLayer::skipButtonPressCallback)},
            {kBundleButton, handler(&KXAttributeUpsellLayer::bundleButtonPressCallback)}};
}

void KXAttributeUpsellLayer::screenStarted() {
    blockTouchesToLowerLayers(true);
    loadScreenAssets();
    overlayClosedListener = eng::EventListenerCustom::create(kOverlayClosedEvent, [this](eng::EventCustom*) {
        // The closed event is global, so it is ignored unless this layer opened the overlay
        // itself. Clearing the flag first makes a repeated event harmless.
        if (!waitingForOverlay) return;
        waitingForOverlay = false;
        navigateOn("upgrade");
    });
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(overlayClosedListener,
                                                                                               this);
}

void KXAttributeUpsellLayer::showElement(const char* name, bool visible) {
    if (eng::Node* node = getElement(name)) node->setVisible(visible);
}

// Null when the element is missing or is not a label, so each caller tests the result before using
// it.
eng::Label* KXAttributeUpsellLayer::label(const char* name) const {
    return dynamic_cast<eng::Label*>(getElement(name));
}

std::string KXAttributeUpsellLayer::firstName() const {
    CPlayerData* batsman = offer->getPlayerToUpgrade();
    return batsman ? batsman->getFirstName() : std::string();
}

bool KXAttributeUpsellLayer::isUpgradeButtonVisible() const {
    eng::Node* button = getElement(kUpgradeButton);
    // When the layout has no such button, the answer comes from the upgrade state instead.
    return button ? button->isVisible() : !upgraded;
}

void KXAttributeUpsellLayer::loadScreenAssets() {
    for (const char* name : {layout::skip_label, layout::skip_label_iap})
        if (eng::Label* skip = label(name)) skip->setString("SKIP");
    const eng::Size area = safeAreaLayer->getContentSize();
    CPlayerData* batsman = offer->getPlayerToUpgrade();
    // A missing batsman, like any type other than Orsel, gets the Tavin skin.
    const char* skin = batsman && batsman->getPlayerType() == USER_PLAYER_TYPE_ORSEL ? "Orsel" : "Tavin";
    batsmanButton = SpineButton::create(
        "menuBatsman.json", "menuBatsman.atlas", [](eng::Node*) {}, eng::Size(0.2f * area.width, 0.45f * area.height),
        skin, eng::Color4B(0, 0, 255, 255), 1.0f);
    if (batsmanButton) {
        batsmanButton->setPosition(0, 0);
        batsmanButton->setScale(1.35f);
        batsmanButton->setAnchorPoint(eng::Vec2(0, 0));
        batsmanButton->setIgnoreAnchorPointForPosition(false);
        batsmanButton->setAnimation(0, "Idle", true);
        safeAreaLayer->addChild(batsmanButton, kBatsmanZOrder);
    }
    // Has to come before the choice below, because it makes the upgrade button visible and the
    // bundle view then hides it again.
    updateUpsellView();
    if (bundleOffer) {
        showBundleView();
    } else {
        showElement(kBundlePanel, false);
        showElement(kSkipBundleButton, false);
        updateUnlockShotPanel();
    }
}

void KXAttributeUpsellLayer::updateUpsellView() {
    if (!offer) return;
    showElement(kUpgradeButton, true);
    const unsigned cost = offer->getUpgradeCost();
    if (eng::Label* price = label(layout::upgrade_cost_label))
        price->setString(cost == 0 ? "FREE" : std::to_string(cost));
    CPlayerData* batsman = offer->getPlayerToUpgrade();
    const int32_t value = batsman ? batsman->getPlayerAttributeValue(offer->getAttributeToUpgrade()) : 0;
    // Negative values are raised to zero before the cast, since -1 as an unsigned number would
    // show as a huge skill level.
    updateAttributeSkillLevel(value > 0 ? static_cast<unsigned>(value) : 0);
    setUpgradeBadge();
    updateUpgradeMessage();
}

void KXAttributeUpsellLayer::updateAttributeSkillLevel(unsigned attributeValue) {
    shownValue = attributeValue;
    // Four attribute units make one shown point, rounded down: a value of 27 shows 6, and values
    // from 0 to 3 show 0 and hide the icon.
    const unsigned points = attributeValue / 4;
    if (eng::Label* shown = label(layout::label_skill_level)) shown->setString(std::to_string(points));
    auto* icon = dynamic_cast<eng::Sprite*>(getElement(layout::ICON_Power_level));
    if (!icon) return;
    if (points == 0) {
        icon->setVisible(false);
        return;
    }
    const unsigned picture = points <= 4 ? points : points % 5;
    icon->setTexture("ICON_Skill_" + std::to_string(picture) + ".png");
    icon->setVisible(true);
}

void KXAttributeUpsellLayer::setUpgradeBadge() {
    const char* picture = badgePicture(offer->getAttributeToUpgrade());
    // An unknown attribute is logged and the badge keeps the picture it had.
    if (!picture) {
        eng::log("ERROR: Invalid upgrade Attribute - KXAttributeUpsellLayer::setUpgradeBadge");
        return;
    }
    if (auto* badge = dynamic_cast<eng::Sprite*>(getElement(layout::BADGE_Power))) badge->setTexture(picture);
}

void KXAttributeUpsellLayer::updateUpgradeMessage() {
    eng::Label* message = label(layout::upgrade_message);
    if (!message) return;
    message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    message->setVisible(true);
    const char* id = upsellCopyText(offer->getAttributeToUpgrade());
    if (!id) {
        eng::log("ERROR: Invalid attribute type - KXAttributeUpsellLayer::updateUpgradeMessage");
        message->setString("");
        return;
    }
    message->setString(formatCopyText(copyText(id), {firstName()}));
}

// Counts from 1: with two shots unlocked the next one is number 3. With no batsman or no
// dictionary of shots it is 1.
unsigned KXAttributeUpsellLayer::getIndexOfShotToUnlock() const {
    CPlayerData* batsman = offer ? offer->getPlayerToUpgrade() : nullptr;
    eng::Dictionary* shots = batsman ? batsman->getUnlockedShots() : nullptr;
    return shots ? static_cast<unsigned>(shots->count()) + 1 : 1;
}

void KXAttributeUpsellLayer::updateUnlockShotPanel() {
    if (eng::Node* panel = getElement(kUnlockPanel)) {
        // One above the batsman, so that he does not cover the panel. The constant stands in when
        // his skeleton could not be created.
        panel->setLocalZOrder((batsmanButton ? batsmanButton->getLocalZOrder() : kBatsmanZOrder) + 1);
        panel->setVisible(true);
    }
    CPlayerData* batsman = offer->getPlayerToUpgrade();
    const int points = batsman ? batsman->getOverallAttributePoints() : 0;
    // With two shots unlocked the next needs 3 * 20 = 60 points, so a batsman with 47 is told he
    // lacks 13 and the meter reads 47/60.
    const int required = static_cast<int>(getIndexOfShotToUnlock()) * kPointsPerShot;
    if (eng::Label* message = label(kUnlockMessage)) {
        message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        message->setString(formatCopyText(copyText(kUnlockMessage),
                                          {touppercc(offer->getShotToUnlock()), required - points, firstName()}));
    }
    updateSkillMeter(points, required);
}

void KXAttributeUpsellLayer::updateSkillMeter(int points, int required) {
    if (eng::Label* figures = label(layout::skill_level_label))
        figures->setString(std::to_string(points) + "/" + std::to_string(required));
    eng::Node* bar = getElement(kBarName);
    eng::Sprite* fill = eng::Sprite::create("KxVR_Attributes_ProgBar_Fill.png");
    eng::Sprite* stencil = eng::Sprite::create("KxVR_Attributes_ProgBar_Fill.png");
    // The figures above are already written by now, so a missing bar or picture costs only the
    // graphic. The check on required also keeps the division below from dividing by zero.
    if (!bar || !fill || !stencil || required <= 0) return;
    fill->setAnchorPoint(eng::Vec2(0, 0));
    fill->setPosition(0, 0);
    stencil->setAnchorPoint(eng::Vec2(0, 0));
    const float fraction = static_cast<float>(points) / static_cast<float>(required);
    // Moves the stencil left by the unfilled share: 45 of 60 points on a bar 200 wide gives a
    // fraction of 0.75 and an x of -50, leaving the left 150 visible.
    stencil->setPosition(-(1.0f - fraction) * bar->getContentSize().width, 0);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->addChild(fill);
    bar->addChild(clip);
}

void KXAttributeUpsellLayer::showBundleView() {
    // The upgrade and its skip button stay hidden until the bundle is taken, when
    // bundleButtonPressCallback brings them back.
    showElement(kUpgradeButton, false);
    showElement(kSkipButton, false);
    const AttributeType attribute = offer->getAttributeToUpgrade();
    if (eng::Node* popup = getElement(layout::PANEL_PopUp)) {
        const std::string text = formatCopyText(copyText("need_more_dollars"), {firstName(), attributeName(attribute)});
        if (eng::Label* message = createLabel(text, FONT_SIZE_BODY_MEDIUM, FONT_STYLE_1, eng::Color3B::WHITE,
                                              KXLayoutManager::kLabelFont)) {
            const eng::Size size = popup->getContentSize();
            message->setPosition(size.width / 2, size.height * 0.35f);
            message->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // The tag is how bundleButtonPressCallback finds this message again to remove it.
            message->setTag(kBundleMessageTag);
            popup->addChild(message);
        }
    }
    if (auto* panel = dynamic_cast<eng::Sprite*>(getElement(kBundlePanel))) {
        panel->setLocalZOrder((batsmanButton ? batsmanButton->getLocalZOrder() : kBatsmanZOrder) + 1);
        panel->setTexture("PANEL_IAP_Help.png");
    }
    if (eng::Label* value = label(layout::IAP_value_label)) {
        const unsigned dollars = bundleOffer->getSoftCurrencyValue();
        // The formatter takes an int, so larger amounts are capped for display: 3000000000 is
        // shown as 2147483647 with commas. The amount credited later is not capped. If formatting
        // yields null, the plain number is shown.
        eng::String* shown =
            formatNumberByAddingCommas(static_cast<int>(dollars > 0x7fffffffu ? 0x7fffffffu : dollars));
        value->setString(shown ? shown->getText() : std::to_string(dollars));
    }
    showElement(kUnlockPanel, false);
}

void KXAttributeUpsellLayer::bundleButtonPressCallback(eng::Ref*) {
    // Free dollars once: the button goes with the bundle.
    if (bundleTaken) return;
    bundleTaken = true;
    showElement(kBundleButton, false);
    if (bundleOffer && addCurrencyFunc) addCurrencyFunc(bundleOffer->getSoftCurrencyValue());
    showElement(kBundlePanel, false);
    // Stays hidden if the attribute was already raised through updateAttributeBar.
    showElement(kUpgradeButton, !upgraded);
    showElement(kSkipButton, true);
    showElement(kSkipBundleButton, false);
    if (eng::Node* popup = getElement(layout::PANEL_PopUp)) popup->removeChildByTag(kBundleMessageTag);
    // Left undone while the bundle was showing, so the unlock panel is filled in here for the
    // first time.
    updateUnlockShotPanel();
}

// Shows a new value and marks the upgrade as done, after which presses of the upgrade button are
// ignored.
void KXAttributeUpsellLayer::updateAttributeBar(unsigned newAttributeValue) {
    updateAttributeSkillLevel(newAttributeValue);
    showElement(kUpgradeButton, false);
    upgraded = true;
}

void KXAttributeUpsellLayer::upgradeButtonPressCallback(eng::Ref*) {
    if (upgraded || !upgradeFunc) return;
    CPlayerData* batsman = offer->getPlayerToUpgrade();
    // A refused upgrade returns with nothing changed, so the button stays and the player can press
    // it again. The flag is set only after success and blocks a second purchase.
    if (!upgradeFunc(offer->getAttributeToUpgrade(), batsman, SCREEN_ATTRIBUTE_UPSELL)) return;
    upgraded = true;
    showElement(kUpgradeButton, false);
    showElement(kSkipButton, false);
    if (batsman) batsman->setIsPlayerUpgradedLast(true);
    updateUnlockShotPanel();
    bool animating = false;
    if (batsmanButton) {
        batsmanButton->setAnimation(1, "Upgraded", false);
        // Confirms that track 1 really holds an animation. If it did not start, no end would be
        // reported, and the completion has to be scheduled directly.
        animating = batsmanButton->getSkeleton() && batsmanButton->getSkeleton()->getCurrent(1);
    }
    if (animating) {
        batsmanButton->setEndListener([this](int track) {
            // The idle loop runs on track 0, so ends from there are ignored. The scheduled check
            // keeps a second end from queuing the completion twice.
            if (track == 1 && !isScheduled(kCompletionStep))
                scheduleOnce([this](float dt) { attributeUpgradeCompleted(dt); }, 0.1f, kCompletionStep);
        });
        batsmanButton->addAnimation(0, "Idle", true);
    } else {
        // Nothing to wait for: the upgrade still completes.
        scheduleOnce([this](float dt) { attributeUpgradeCompleted(dt); }, 0.1f, kCompletionStep);
    }
    const char* first = "First_L1_Challenge_1slog_upgrade";
    if (funcLogFlurryEvent) {
        // The first-upgrade event is logged while it is still available. Otherwise the general
        // event goes out with the count from unlockedChallenges as level_complete.
        if (KXFlurryWrapper::getInstance()->isEventAvailable(first)) {
            funcLogFlurryEvent(first, nullptr, false);
        } else {
            eng::Dictionary* parameters = eng::Dictionary::create();
            parameters->setObject(eng::String::createWithFormat("%u", unlockedChallenges()), "level_complete");
            funcLogFlurryEvent("Challenge_slog_upgrade", parameters, false);
        }
    }
    KXCommonController::getInstance()->setPreChallengeUpgradeDone(true);
}

// Ends the upgrade in one of two ways. With an unlock pending it opens the overlay and returns,
// leaving the navigation to the closed-event listener; otherwise it navigates on directly.
void KXAttributeUpsellLayer::attributeUpgradeCompleted(float) {
    CPlayerData* batsman = offer->getPlayerToUpgrade();
    if (batsman && batsman->getIsAchievementUnlockPending()) {
        if (eng::Label* message = label(kUnlockMessage))
            message->setString("'" + touppercc(offer->getShotToUnlock()) + "'\nUNLOCKED!");
        openShotUnlockedPopup();
        batsman->achievementUnlockAnimationPlayed();
        batsman->setIsPlayerUpgradedLast(false);
        return;
    }
    navigateOn("upgrade");
}

void KXAttributeUpsellLayer::openShotUnlockedPopup() {
    eng::Dictionary* data = eng::Dictionary::create();
    data->setObject(offer->getPlayerToUpgrade(), "player_data");
    // getIndexOfShotToUnlock gives the next shot, so one less is the latest one unlocked: with
    // three unlocked it returns 4 and "3" is sent.
    data->setObject(eng::String::createWithFormat("%u", getIndexOfShotToUnlock() - 1), "unlocked_shot_index");
    // Raised before the shell is called, so a closed event that arrives during that call is not
    // missed.
    waitingForOverlay = true;
    // The layer carries no target: the shell answers its own action.
    changeScreenButtonCallback(this, NavigationData(data));
}

void KXAttributeUpsellLayer::skipButtonPressCallback(eng::Ref* sender) {
    // Shared with navigateOn: whichever runs first wins, so a skip followed by a late completion
    // does not navigate twice.
    if (navigated) return;
    navigated = true;
    changeScreenButtonCallback(sender, NavigationData(std::string("skip")));
}

void KXAttributeUpsellLayer::navigateOn(const char* text) {
    if (navigated) return;
    navigated = true;
    eng::Node* button = getElement(kUpgradeButton);
    // The shell may drop the layer while it answers, so the extra reference keeps it alive until
    // the call has returned.
    retain();
    changeScreenButtonCallback(button ? button->getChildByName(KXLayoutManager::kMenuItemName) : nullptr,
                               NavigationData(std::string(text)));
    release();
}

UIOverlay* KXAttributeUpsellLayer::createFromContext(const ScreenContext& context) {
    if (!screenArguments<AttributeUpsellArguments>(context, "KXAttributeUpsellLayer::create")) return nullptr;
    KXAttributeUpsellLayer* layer = makeScreen<KXAttributeUpsellLayer>(SCREEN_ATTRIBUTE_UPSELL, context);
    // Announced only for a layer that was really built; a refused offer returns null.
    if (layer) hop();
    return layer;
}
