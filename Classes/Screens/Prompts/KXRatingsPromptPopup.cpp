#include "Classes/Screens/Prompts/KXRatingsPromptPopup.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "engine/CallFunc.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/String.h"

KXRatingsPromptPopup* KXRatingsPromptPopup::create(const NavigationCallback& navigation,
                                                   const HandleHUDVisibilityFunc& hud) {
    return eng::create<KXRatingsPromptPopup>([&](KXRatingsPromptPopup* popup) { return popup->init(navigation, hud); });
}

KXRatingsPromptPopup::KXRatingsPromptPopup() { eng::log("KXRatingsPromptPopup: Constructor finished"); }

KXRatingsPromptPopup::~KXRatingsPromptPopup() { eng::log("KXRatingsPromptPopup: Destructor finished"); }

bool KXRatingsPromptPopup::init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) {
    if (!KXBaseLayer::init(std::move(navigation), std::move(hud))) return false;
    screenName = SCREEN_RATINGS_PROMPT;
    populateBaseScreen(eng::String::create(screenTypeToString(screenName)));
    startTransitionWithOrientation(false);
    if (auto* message = dynamic_cast<eng::Label*>(getElement(kMessageLabelName)))
        message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    return true;
}

void KXRatingsPromptPopup::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    if (name == kRateName || name == kPanelName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { rateButtonPressCallback(sender); });
    else if (name == kSkipName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { skipButtonPressCallback(sender); });
}

void KXRatingsPromptPopup::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    eng::log("KXRatingsPromptPopup - onKeyReleased event received");
    eng::log("KXRatingsPromptPopup - onKeyReleased event received - background state= %d", backgroundState ? 1 : 0);
    // A busy screen waits for an answer as every screen does.
    if (keyCode != eng::KeyCode::BACK || !showing || backgroundState || busy) return;
    eng::log("onKeyRelease event received - inside if");
    eng::Node* skip = getElement(kSkipName);
    if (!skip || !skip->isVisible()) return;
    skip->runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay), eng::CallFunc::create([this, skip] {
                                              skipButtonPressCallback(
                                                  skip->getChildByName(KXLayoutManager::kMenuItemName));
                                          })));
}

void KXRatingsPromptPopup::rateButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

void KXRatingsPromptPopup::skipButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

UIOverlay* KXRatingsPromptPopup::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXRatingsPromptPopup::create")) return nullptr;
    return create(context.navigation, context.hudVisibility);
}
