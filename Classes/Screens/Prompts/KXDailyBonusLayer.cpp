/*
 * Shows the daily bonus and pays it out. createFromContext checks the argument type, prepareScreen
 * copies the arguments into fields, and screenBuilt writes the amount into the labels of the
 * chosen face. A press credits the amount and starts a timed run of icon flights; the completion
 * event of that run leads to the shell through changeScreenButtonCallback. The flags collected and
 * reported each go from false to true once, which keeps the payout and the report single.
 */
#include "Classes/Screens/Prompts/KXDailyBonusLayer.h"

#include "Classes/Screens/Widgets/RewardCollectionAnim.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/EventCustom.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/String.h"

namespace {

// Key under which the repeating icon step is scheduled on this node.
constexpr const char* kFlyStep = "playBonusCollectionAnimation";
constexpr float kFirstTimeMessageScale = 0.9f;

eng::Label* labelOf(const KXBaseLayer* screen, const char* name) {
    return dynamic_cast<eng::Label*>(screen->getElement(name));
}

}  // namespace

KXDailyBonusLayer::KXDailyBonusLayer() { eng::log("KXDailyBonusLayer:: Constructor finished"); }

KXDailyBonusLayer::~KXDailyBonusLayer() { eng::log("KXDailyBonusLayer:: Destructor finished"); }

// Sets missed, on which layoutEntry bases its choice of layout, so it has to run before the layout
// is asked for.
bool KXDailyBonusLayer::prepareScreen(const ScreenContext& context) {
    const auto* arguments = std::get_if<DailyBonusArguments>(&context.arguments);
    if (!arguments) return false;
    // A collect function in the arguments wins over the shared service. If both are empty, a press
    // credits nothing and the popup stays uncollected.
    addCurrencyFunc = arguments->collect ? arguments->collect : context.services.addCurrency;
    amount = arguments->amount;
    missed = arguments->missed;
    firstTime = arguments->firstTime;
    return true;
}

void KXDailyBonusLayer::screenBuilt() {
    // Above everything else of the popup.
    if (eng::Node* button = getElement(kCollectName)) button->setLocalZOrder(kCollectZOrder);
    const std::string shownAmount = formatNumberByAddingCommas(static_cast<int>(amount))->getText();
    // The missed face has labels of its own, and the early return means it never shows the
    // first-time message, even when firstTime is set.
    if (missed) {
        if (eng::Label* label = labelOf(this, kMissedAmountLabelName)) label->setString(shownAmount);
        if (eng::Label* label = labelOf(this, kMissedMessageLabelName))
            label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        return;
    }
    if (eng::Label* label = labelOf(this, kAmountLabelName)) label->setString(shownAmount);
    eng::Label* message = labelOf(this, kMessageLabelName);
    if (message && firstTime) {
        message->setString(kFirstTimeMessage);
        message->setScale(kFirstTimeMessageScale);
        message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    }
}

KXBaseLayer::ScreenButtons KXDailyBonusLayer::screenButtons() {
    return {{kCollectName, handler(&KXDailyBonusLayer::collectBtnPressedCallback)}};
}

void KXDailyBonusLayer::collectBtnPressedCallback(eng::Ref*) {
    if (!addCurrencyFunc) {
        ENG_ASSERT(false, "Add currency Func ptr is null");
        return;
    }
    if (collected) return;
    // The repeat count excludes the first run: 8 - 1 = 7 repeats make 8 icons. At 0.1 s apart the
    // last starts about 0.7 s after the first.
    schedule([this](float dt) { playBonusCollectionAnimation(dt); }, kIconInterval, kIcons - 1, 0.0f, kFlyStep);
    // Set before the credit runs, so a press raised from inside addCurrencyFunc would already be
    // turned away.
    collected = true;
    // Credited and recorded as collected at the press: the icons only show it.
    addCurrencyFunc(amount);
}

void KXDailyBonusLayer::playBonusCollectionAnimation(float) {
    eng::Sprite* icon = eng::Sprite::create(std::string(kDollarIconName) + ".png");
    if (!icon) return;
    // Start and end are anchor positions, so the flying icon takes the layout icon's anchor to
    // begin exactly over it.
    if (eng::Node* element = getElement(kDollarIconName)) icon->setAnchorPoint(element->getAnchorPoint());
    // On the missed face the icons fly over the collect button: 2147483646 + 1 is 2147483647, the
    // largest int, so kCollectZOrder cannot be raised without overflowing here. On the regular
    // face they fly just above the panel and stay under the button. If the element is not found,
    // the order is 1.
    eng::Node* below = getElement(missed ? kCollectName : kPanelName);
    safeAreaLayer->addChild(icon, (below ? below->getLocalZOrder() : 0) + 1);
    const eng::Vec2 start = getGlobalPositionOfDollarIcon();
    const eng::Vec2 end = getDestinationPosForCurrencyType(safeAreaLayer, SCREEN_DAILY_BONUS);
    startRewardCollectionAnim(icon, start, end, rewardStepCallback, kIcons, kRewardAnimation);
}

eng::Vec2 KXDailyBonusLayer::getGlobalPositionOfDollarIcon() const {
    eng::Node* icon = getElement(kDollarIconName);
    if (!icon || !icon->getParent()) return eng::Vec2(-1.0f, -1.0f);
    // The icon's position is relative to its own parent, so it goes through world space to reach
    // the safe-area layer, where the flying icons are added.
    const eng::Vec2 world = icon->getParent()->convertToWorldSpace(icon->getPosition());
    return safeAreaLayer->convertToNodeSpace(world);
}

void KXDailyBonusLayer::rewardAnimCompleted(eng::EventCustom* event) {
    KXBaseLayer::rewardAnimCompleted(event);
    // Every screen hears every screen's animations: only this popup's own
    // collection reports, and only once.
    auto* id = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    // An event without user data counts as foreign. The test on collected also ignores a run of
    // the same name that ends before this popup's button was pressed.
    if (!collected || reported || !id || id->getText() != kRewardAnimation) return;
    reported = true;
    changeScreenButtonCallback(nullptr);
}

UIOverlay* KXDailyBonusLayer::createFromContext(const ScreenContext& context) {
    if (!screenArguments<DailyBonusArguments>(context, "KXDailyBonusLayer::create")) return nullptr;
    KXDailyBonusLayer* popup = makeScreen<KXDailyBonusLayer>(SCREEN_DAILY_BONUS, context);
    if (!popup) eng::log("KXDailyBonusLayer failed in create");
    return popup;
}
