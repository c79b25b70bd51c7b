#pragma once
// The base of the account scenes with edit boxes (sign-in, account creation,
// password reset, user search): the fields made alike, the box being edited
// kept while it is edited, and the scene lifted while the on-screen keyboard
// covers that box. A confirmed field refreshes the fields 0.1 s later, when
// data syncing, paused while the keyboard is up, is allowed again.
#include <string>
#include <vector>

#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "engine/EditBoxDelegate.h"
#include "engine/KeyboardNoticeDelegate.h"

namespace eng {
class EditBox;
}

class KXAccountEditScreen : public KXBaseLayer, public eng::EditBoxDelegate, public eng::KeyboardNoticeDelegate {
public:
    static constexpr const char* kFieldPicture = "PANEL_Login_Pill.png";
    static constexpr const char* kFieldFont = "Helvetica-Bold.otf";
    static constexpr float kFieldFontSize = 42.0f;
    static constexpr int kFieldZOrder = 2147483646;
    static constexpr const char* kPasswordPlaceholder = " PASSWORD";
    static constexpr const char* kUserNamePlaceholder = " EMAIL/USERNAME";
    static constexpr const char* kEmailPlaceholder = " EMAIL";

    ~KXAccountEditScreen() override;

    // The typed text is not acted upon while the player types.
    virtual void editBoxTextChanged(eng::EditBox* editBox, const std::string& text) override;
    void editBoxEditingDidBegin(eng::EditBox* editBox) override;
    void editBoxEditingDidEnd(eng::EditBox* editBox) override;
    void keyboardWillShow(const eng::KeyboardNotice& notice) override;
    void keyboardWillHide(const eng::KeyboardNotice& notice) override;
    void moveUpSceneWithKeyboard();
    // Every field shows its text again; then data syncing is allowed again.
    virtual void updateEditBoxText(float unused);
    void rotationComplete();

    eng::EditBox* getActiveEditBox() const { return activeEditBox; }
    float getKeyboardHeight() const { return keyboardHeight; }

protected:
    KXAccountEditScreen() = default;

    // A field on the nine-slice pill at 0.9 of its size, black text in the
    // field font, the placeholder grey, one line, return key "done", the
    // password masked, the other kinds with no prediction. Null, after the
    // failure line, when it cannot be made.
    eng::EditBox* createField(bool password, const char* placeholder, const char* failureLine);
    // The field in the panel's coordinates (fractions of its size), above everything in it.
    void placeField(eng::EditBox* field, eng::Node* panel, float fx, float fy, float anchorX, float anchorY);
    void scheduleFieldRefresh();

    std::vector<eng::EditBox*> fields;  // children of the screen's panel
    // The shell's services of the scene's context.
    KXAccountScene::Services accountServices;

private:
    eng::EditBox* activeEditBox = nullptr;  // retained
    float keyboardHeight = 0.0f;
};
