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

constexpr const char* kFlyStep = "playBonusCollectionAnimation";
constexpr float kFirstTimeMessageScale = 0.9f;

eng::Label* labelOf(const KXBaseLayer* screen, const char* name) {
    return dynamic_cast<eng::Label*>(screen->getElement(name));
}

}  // namespace

KXDailyBonusLayer* KXDailyBonusLayer::create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                                             const AddCurrencyFunc& addCurrency, unsigned amount, bool missed,
                                             bool firstTime) {
    KXDailyBonusLayer* popup = eng::create<KXDailyBonusLayer>(
        [&](KXDailyBonusLayer* made) { return made->init(navigation, hud, addCurrency, amount, missed, firstTime); });
    if (!popup) eng::log("KXDailyBonusLayer failed in create");
    return popup;
}

KXDailyBonusLayer::KXDailyBonusLayer() { eng::log("KXDailyBonusLayer:: Constructor finished"); }

KXDailyBonusLayer::~KXDailyBonusLayer() { eng::log("KXDailyBonusLayer:: Destructor finished"); }

bool KXDailyBonusLayer::init(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud,
                             const AddCurrencyFunc& addCurrency, unsigned bonus, bool missedDay, bool first) {
    if (!KXBaseLayer::init(navigation, hud)) {
        eng::log("KXDailyBonusLayer failed in init");
        return false;
    }
    screenName = SCREEN_DAILY_BONUS;
    addCurrencyFunc = addCurrency;
    amount = bonus;
    missed = missedDay;
    firstTime = first;
    const std::string shownAmount = formatNumberByAddingCommas(static_cast<int>(amount))->getText();
    if (missed) {
        populateBaseScreen(eng::String::create(kMissedLayoutName));
        if (eng::Label* label = labelOf(this, kMissedAmountLabelName)) label->setString(shownAmount);
        if (eng::Label* label = labelOf(this, kMissedMessageLabelName))
            label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    } else {
        populateBaseScreen(eng::String::create(kRegularLayoutName));
        if (eng::Label* label = labelOf(this, kAmountLabelName)) label->setString(shownAmount);
        eng::Label* message = labelOf(this, kMessageLabelName);
        if (message && firstTime) {
            message->setString(kFirstTimeMessage);
            message->setScale(kFirstTimeMessageScale);
            message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        }
    }
    startTransitionWithOrientation(false);
    blockTouchesToLowerLayers(true);
    return true;
}

void KXDailyBonusLayer::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    if (element->textForKey("name") != kCollectName) return;
    // Above everything else of the popup.
    if (eng::Menu* button =
            addLayoutButton(element, parent, [this](eng::Ref* sender) { collectBtnPressedCallback(sender); }))
        button->setLocalZOrder(kCollectZOrder);
}

void KXDailyBonusLayer::collectBtnPressedCallback(eng::Ref*) {
    if (!addCurrencyFunc) {
        ENG_ASSERT(false, "Add currency Func ptr is null");
        return;
    }
    if (collected) return;
    schedule([this](float dt) { playBonusCollectionAnimation(dt); }, kIconInterval, kIcons - 1, 0.0f, kFlyStep);
    collected = true;
    // Credited and recorded as collected at the press: the icons only show it.
    addCurrencyFunc(amount);
}

void KXDailyBonusLayer::playBonusCollectionAnimation(float) {
    eng::Sprite* icon = eng::Sprite::create(std::string(kDollarIconName) + ".png");
    if (!icon) return;
    if (eng::Node* element = getElement(kDollarIconName)) icon->setAnchorPoint(element->getAnchorPoint());
    eng::Node* below = getElement(missed ? kCollectName : kPanelName);
    safeAreaLayer->addChild(icon, (below ? below->getLocalZOrder() : 0) + 1);
    const eng::Vec2 start = getGlobalPositionOfDollarIcon();
    const eng::Vec2 end = getDestinationPosForCurrencyType(safeAreaLayer, SCREEN_DAILY_BONUS);
    startRewardCollectionAnim(icon, start, end, rewardStepCallback, kIcons, kRewardAnimation);
}

eng::Vec2 KXDailyBonusLayer::getGlobalPositionOfDollarIcon() const {
    eng::Node* icon = getElement(kDollarIconName);
    if (!icon || !icon->getParent()) return eng::Vec2(-1.0f, -1.0f);
    const eng::Vec2 world = icon->getParent()->convertToWorldSpace(icon->getPosition());
    return safeAreaLayer->convertToNodeSpace(world);
}

void KXDailyBonusLayer::rewardAnimCompleted(eng::EventCustom* event) {
    KXBaseLayer::rewardAnimCompleted(event);
    // Every screen hears every screen's animations: only this popup's own
    // collection reports, and only once.
    auto* id = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    if (!collected || reported || !id || id->getText() != kRewardAnimation) return;
    reported = true;
    changeScreenButtonCallback(nullptr);
}

UIOverlay* KXDailyBonusLayer::createFromContext(const ScreenContext& context) {
    const auto* arguments = screenArguments<DailyBonusArguments>(context, "KXDailyBonusLayer::create");
    if (!arguments) return nullptr;
    return create(context.navigation, context.hudVisibility,
                  arguments->collect ? arguments->collect : context.services.addCurrency, arguments->amount,
                  arguments->missed, arguments->firstTime);
}
