/*
 * Builds the shared card from one layout entry and gives derived cards the helpers that fill it. A
 * derived init calls initCard first, because the text and picture helpers look their elements up
 * by name among those the layout built. The overridden hooks lay the dimming, bind the one button
 * to buttonPressed, refuse an incomplete card and close the layers below to touches. The helpers
 * pass over an element that is absent.
 */
#include "Classes/Screens/Narratives/KXNarrativeCard.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/String.h"

KXNarrativeCard::~KXNarrativeCard() = default;

// The name is kept as a pointer and not copied, so it must outlive the card, as a string literal
// does. It is set before the layout is built because screenBuilt prints it.
bool KXNarrativeCard::initCard(const char* name, Sources given) {
    // The card navigates nowhere: whoever shows it hears its dismissal.
    cardName = name;
    sources = std::move(given);
    return initLayout(kLayoutName, ScreenContext());
}

bool KXNarrativeCard::prepareScreen(const ScreenContext&) {
    addLayerColorWithOpacity(this, kDimOpacity);
    return true;
}

KXBaseLayer::ScreenButtons KXNarrativeCard::screenButtons() {
    return {{kButtonName, [this](eng::Ref* sender) { buttonPressed(sender); }}};
}

void KXNarrativeCard::screenBuilt() {
    if (getElement(kButtonName) && getElement(kPanelName)) return;
    eng::log("ERROR: %s has no \"%s\" or no \"%s\" from the layout entry \"%s\"; the card cannot be shown.", cardName,
             kButtonName, kPanelName, kLayoutName);
    refuseScreen();
}

void KXNarrativeCard::screenStarted() {
    // The overlay's own touch listener, made swallowing: nothing below the card is touched.
    blockTouchesToLowerLayers(true);
}

void KXNarrativeCard::setAvatarPicture() {
    CUserDataManager* users = userData();
    const bool male = !users || users->isMaleAvatar();
    setSpritePicture(kAvatarName, male ? "AVATAR_M_Narrative.png" : "AVATAR_F_Narrative.png");
}

bool KXNarrativeCard::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void KXNarrativeCard::putButtonText(const std::string& text, const char* emptyTextMessage) {
    if (text.empty()) ENG_ASSERT(false, emptyTextMessage);
    eng::Node* button = getElement(kButtonName);
    // The named element is the menu around the button; its item child has the button's size.
    // Hanging the label on the item centres it there and lets it move with the item.
    eng::Node* item = button ? button->getChildByName(KXLayoutManager::kMenuItemName) : nullptr;
    if (!item) return;
    buttonLabel =
        createLabel(text, FONT_SIZE_TITLE_1, FONT_STYLE_1, eng::Color3B(255, 255, 255), KXLayoutManager::kLabelFont);
    if (!buttonLabel) return;
    buttonLabel->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(buttonLabel);
}

void KXNarrativeCard::putBodyText(const std::string& text, FontSize size, float widthFraction, float heightFraction,
                                  const char* emptyTextMessage) {
    if (text.empty()) ENG_ASSERT(false, emptyTextMessage);
    eng::Node* panel = getElement(kPanelName);
    if (!panel) return;
    bodyLabel = createLabel(text, size, FONT_STYLE_0, eng::Color3B(0, 0, 0), KXLayoutManager::kLabelFont);
    if (!bodyLabel) return;
    const eng::Size panelSize = panel->getContentSize();
    bodyLabel->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    // Only the width gets a value: on a panel 400 wide, a fraction of 0.75 makes the text 300
    // wide.
    bodyLabel->setDimensions(panelSize.width * widthFraction, 0);
    bodyLabel->setPosition(panelSize.width * kTextX, panelSize.height * heightFraction);
    panel->addChild(bodyLabel);
}

void KXNarrativeCard::setSpritePicture(const char* elementName, const std::string& picture) {
    // The cast gives null both for a missing element and for one that is not a sprite; either way
    // the picture is left alone.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(getElement(elementName))) sprite->setTexture(picture);
}

std::string KXNarrativeCard::getAvatarPicture() const {
    auto* sprite = dynamic_cast<eng::Sprite*>(getElement(kAvatarName));
    return sprite ? sprite->getTexturePath() : std::string();
}

std::string KXNarrativeCard::getIconPicture() const {
    auto* sprite = dynamic_cast<eng::Sprite*>(getElement(kIconName));
    return sprite ? sprite->getTexturePath() : std::string();
}
