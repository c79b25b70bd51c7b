/*
 * Fills a popup with one shot's name, icon and progress from the arguments it was opened with. The
 * factory checks the argument type, prepareScreen copies the arguments into a member, and the
 * start hook loads the elements from that copy. The close button, the back key and
 * closeLockedShotPopup all leave through the same navigation callback.
 */
#include "Classes/Screens/Attributes/KXAttributeLockedShotPopup.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Widgets/KXResourceNames.h"
#include "engine/CallFunc.h"
#include "engine/ClippingNode.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

std::string convertShotIDtoName(const std::string& shotId) {
    // Searched in order for an exact, case-sensitive match. A new shot needs an entry here, or the
    // popup and the unlocked overlay show an empty name.
    static const std::pair<const char*, const char*> kNames[] = {
        {"switch_hit", "SWITCH HIT"},     {"straight_pull", "STRAIGHT PULL"},
        {"pirouette", "PIROUETTE"},       {"paddle_hook", "PADDLE HOOK"},
        {"helicopter", "HELICOPTER"},     {"the_hitman", "THE HITMAN"},
        {"bouncer_ramp", "BOUNCER RAMP"}, {"scoop", "SCOOP"},
    };
    for (const auto& entry : kNames)
        if (shotId == entry.first) return entry.second;
    return std::string();
}

UIOverlay* KXAttributeLockedShotPopup::createFromContext(const ScreenContext& context) {
    if (!screenArguments<LockedShotArguments>(context, "KXAttributeLockedShotPopup::create")) return nullptr;
    return makeScreen<KXAttributeLockedShotPopup>(SCREEN_ATTRIBUTES_LOCKED_SHOT, context);
}

bool KXAttributeLockedShotPopup::prepareScreen(const ScreenContext& context) {
    // std::get throws on any other alternative, so this relies on the type check in
    // createFromContext.
    shown = std::get<LockedShotArguments>(context.arguments);
    return true;
}

void KXAttributeLockedShotPopup::screenStarted() {
    loadScreenAssets(shown.shotName, shown.points, shown.required);
    blockTouchesToLowerLayers(true);
}

// Each element is optional: one that is missing or of another class is skipped and the rest are
// still filled.
void KXAttributeLockedShotPopup::loadScreenAssets(const std::string& shotId, unsigned points, unsigned required) {
    if (auto* name = dynamic_cast<eng::Label*>(getElement(kShotNameLabel)))
        name->setString(convertShotIDtoName(shotId));
    if (auto* count = dynamic_cast<eng::Label*>(getElement(kPointsLabel)))
        count->setString(eng::String::createWithFormat("%u/%u", points, required)->getText());
    if (auto* icon = dynamic_cast<eng::Sprite*>(getElement(kIconName))) {
        icon->setRotation(-35.0f);
        icon->setScale(1.5f);
        // The id comes from a downloadable document and becomes part of a file name.
        if (KXResourceNames::isPlainName(shotId)) icon->setTexture("ICON_Shot_" + shotId + ".png");
    }
    eng::Node* track = getElement(kTrackName);
    if (!track) return;
    // The same picture serves twice: once as the visible fill and once as the stencil that decides
    // how much of it shows.
    eng::Sprite* fill = eng::Sprite::create(kFillPicture);
    eng::Sprite* stencil = eng::Sprite::create(kFillPicture);
    if (!fill || !stencil) return;
    fill->setAnchorPoint(eng::Vec2(0, 0));
    fill->setPosition(eng::Vec2(0, 0));
    stencil->setAnchorPoint(eng::Vec2(0, 0));
    // Nothing is required of a level that needs no points: the bar stays empty.
    const float fraction = required > 0 ? static_cast<float>(points) / static_cast<float>(required) : 0.0f;
    // Slides the stencil left by the missing share of the track. With 30 of 120 points and a track
    // 200 wide, the fraction is 0.25 and x is -150, so a fill of the track's width shows its left
    // 50.
    stencil->setPosition(eng::Vec2(-(1.0f - fraction) * track->getContentSize().width, 0));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    // Only stencil pixels with alpha above one half let the fill through, so the transparent parts
    // of the picture do not count.
    clip->setAlphaThreshold(0.5f);
    clip->setName(kClipName);
    clip->addChild(fill);
    track->addChild(clip);
}

void KXAttributeLockedShotPopup::closeButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXAttributeLockedShotPopup::backButtonPressed(eng::Ref* sender) { changeScreenButtonCallback(sender); }

void KXAttributeLockedShotPopup::closeLockedShotPopup() {
    eng::Node* close = getElement(kCloseName);
    // Acts as if the close button had been pressed by passing its menu item as the sender, or null
    // when the layout has no such button.
    backButtonPressed(close ? close->getChildByName(KXLayoutManager::kMenuItemName) : nullptr);
}
