#pragma once
// A one-field text input on a nine-slice background. Headless: there is no
// keyboard, so tests and the host program play it: begin editing, type a
// text (it replaces the text and reports the change), press return (reports
// the return, then the end of editing). Setting the text from code reports
// nothing. There is no maximum length.
//
// Anchored at its centre, the anchor counting for its position; the
// background is a child stretched to the box's size.
#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/Node.h"

namespace eng {

class Scale9Sprite;

class EditBox : public Node {
public:
    enum class InputMode { ANY, SINGLE_LINE };
    enum class InputFlag { NONE, PASSWORD, SENSITIVE };
    enum class ReturnType { DEFAULT, DONE };

    // Null, with a log line, without a background.
    static EditBox* create(const Size& size, Scale9Sprite* background) {
        return eng::create<EditBox>(&EditBox::initWithSizeAndBackground, size, background);
    }

    bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);
    Scale9Sprite* getBackground() const { return _background; }

    void setText(const std::string& text) { _text = text; }
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeholder = text; }
    const std::string& getPlaceHolder() const { return _placeholder; }
    // What the field shows: the placeholder while the text is empty, the
    // text masked with one '*' a character for a password, else the text.
    std::string getShownText() const;
    bool isShowingPlaceholder() const { return _text.empty(); }

    void setFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return _fontFile; }
    float getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color.r, color.g, color.b, 255)); }
    void setFontColor(const Color4B& color) { _fontColor = color; }
    const Color4B& getFontColor() const { return _fontColor; }
    void setPlaceholderFont(const std::string& fontFile, float fontSize);
    const std::string& getPlaceholderFontFile() const { return _placeholderFontFile; }
    float getPlaceholderFontSize() const { return _placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) {
        setPlaceholderFontColor(Color4B(color.r, color.g, color.b, 255));
    }
    void setPlaceholderFontColor(const Color4B& color) { _placeholderColor = color; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderColor; }

    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(ReturnType type) { _returnType = type; }
    ReturnType getReturnType() const { return _returnType; }

    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // --- The player's side ---
    // Reports the beginning; nothing when editing already.
    void beginEditing();
    bool isEditing() const { return _editing; }
    // Only while editing (false with a log line otherwise).
    bool typeText(const std::string& text);
    bool pressReturn();

protected:
    friend struct eng::Construction;
    EditBox() = default;

private:
    Scale9Sprite* _background = nullptr;  // a child
    std::string _text;
    std::string _placeholder;
    std::string _fontFile;
    float _fontSize = 0.0f;
    Color4B _fontColor = Color4B(255, 255, 255, 255);
    std::string _placeholderFontFile;
    float _placeholderFontSize = 0.0f;
    Color4B _placeholderColor = Color4B(166, 166, 166, 255);
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::NONE;
    ReturnType _returnType = ReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
    bool _editing = false;
};

}  // namespace eng
