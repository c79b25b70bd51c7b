#include "Classes/Screens/Account/KXAccountEditScreen.h"

#include "Classes/KXAccountSession.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

namespace {
constexpr float kFieldScale = 0.9f;
constexpr float kRefreshDelay = 0.1f;
constexpr const char* kRefreshKey = "updateEditBoxText";
}  // namespace

KXAccountEditScreen::~KXAccountEditScreen() {
    for (eng::EditBox* field : fields)
        if (field->getDelegate() == this) field->setDelegate(nullptr);
    eng::safeRelease(activeEditBox);
}

eng::EditBox* KXAccountEditScreen::createField(bool password, const char* placeholder, const char* failureLine) {
    eng::Scale9Sprite* pill = eng::Scale9Sprite::create(kFieldPicture);
    eng::EditBox* field = nullptr;
    if (pill) {
        const eng::Size size = pill->getContentSize();
        field = eng::EditBox::create(eng::Size(size.width * kFieldScale, size.height * kFieldScale), pill);
    }
    if (!field) {
        ENG_ASSERT(false, failureLine);
        return nullptr;
    }
    field->setFont(kFieldFont, kFieldFontSize);
    field->setFontColor(eng::Color3B::BLACK);
    field->setPlaceholderFont(kFieldFont, kFieldFontSize);
    field->setPlaceholderFontColor(eng::Color3B::GRAY);
    field->setDelegate(this);
    field->setPlaceHolder(placeholder);
    field->setInputMode(eng::EditBox::InputMode::SINGLE_LINE);
    field->setInputFlag(password ? eng::EditBox::InputFlag::PASSWORD : eng::EditBox::InputFlag::SENSITIVE);
    field->setReturnType(eng::EditBox::ReturnType::DONE);
    return field;
}

void KXAccountEditScreen::placeField(eng::EditBox* field, eng::Node* panel, float fx, float fy, float anchorX,
                                     float anchorY) {
    if (!field || !panel) return;
    panel->addChild(field, kFieldZOrder);
    field->setAnchorPoint(eng::Vec2(anchorX, anchorY));
    const eng::Size size = panel->getContentSize();
    field->setPosition(size.width * fx, size.height * fy);
    fields.push_back(field);
}

void KXAccountEditScreen::editBoxTextChanged(eng::EditBox*, const std::string&) {}

void KXAccountEditScreen::editBoxEditingDidBegin(eng::EditBox* editBox) {
    eng::safeRelease(activeEditBox);
    activeEditBox = editBox;
    eng::safeRetain(activeEditBox);
}

void KXAccountEditScreen::editBoxEditingDidEnd(eng::EditBox*) { eng::safeRelease(activeEditBox); }

void KXAccountEditScreen::keyboardWillShow(const eng::KeyboardNotice& notice) {
    keyboardHeight = notice.end.size.height;
    moveUpSceneWithKeyboard();
    accountServices.setDataSyncing(false);
}

void KXAccountEditScreen::keyboardWillHide(const eng::KeyboardNotice&) {
    setPositionY(0.0f);
    keyboardHeight = 0.0f;
}

void KXAccountEditScreen::moveUpSceneWithKeyboard() {
    setPositionY(0.0f);
    if (!activeEditBox || !activeEditBox->getParent()) return;
    const eng::Vec2 world = activeEditBox->getParent()->convertToWorldSpace(activeEditBox->getPosition());
    const float height = ScreenState::getInstance()->getHeightFromVisibleOrigin(world.x, world.y);
    const float covered = keyboardHeight - height;
    // The box's anchor ends one field height above the keyboard's top.
    if (covered > 0.0f) setPositionY(getPositionY() + covered + activeEditBox->getContentSize().height);
}

void KXAccountEditScreen::rotationComplete() {
    if (activeEditBox) moveUpSceneWithKeyboard();
}

void KXAccountEditScreen::scheduleFieldRefresh() {
    scheduleOnce([this](float dt) { updateEditBoxText(dt); }, kRefreshDelay, kRefreshKey);
}

void KXAccountEditScreen::updateEditBoxText(float) {
    for (eng::EditBox* field : fields) field->setText(field->getText());
    accountServices.setDataSyncing(true);
}
