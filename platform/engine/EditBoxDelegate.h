#pragma once
// What an edit box tells its delegate. Only the return must be answered.
#include <string>

namespace eng {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    // Typing only; text set from code reports nothing.
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {
        (void)editBox;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace eng
