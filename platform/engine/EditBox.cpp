/*
 * Keeps the field's text and editing state and reports the player's steps to an optional delegate.
 * Typing and return are accepted only between beginEditing and the end of pressReturn, which
 * closes the session.
 */
#include "engine/EditBox.h"

#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

namespace eng {

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background) {
    // Checked before the node is set up, so a refused box has touched nothing.
    if (!background) {
        log("EditBox: an edit box needs a background");
        return false;
    }
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    _background = background;
    _background->setContentSize(size);
    _background->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_background);
    return true;
}

std::string EditBox::getShownText() const {
    if (_text.empty()) return _placeholder;
    if (_inputFlag != InputFlag::PASSWORD) return _text;
    std::string masked;
    for (char c : _text) {
        // Continuation bytes (10xxxxxx) are skipped: a two-byte character such as C3 A9 adds one
        // star, for its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) masked += '*';  // one per UTF-8 character
    }
    return masked;
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    _fontFile = fontFile;
    _fontSize = fontSize;
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float fontSize) {
    _placeholderFontFile = fontFile;
    _placeholderFontSize = fontSize;
}

void EditBox::beginEditing() {
    if (_editing) return;
    _editing = true;
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

bool EditBox::typeText(const std::string& text) {
    if (!_editing) {
        log("EditBox: typing needs the box to be edited first");
        return false;
    }
    // The whole text is replaced, not appended to, and is stored before the delegate hears of it.
    _text = text;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
    return true;
}

bool EditBox::pressReturn() {
    if (!_editing) {
        log("EditBox: return needs the box to be edited first");
        return false;
    }
    // The delegate may let go of the box while it hears the notices.
    retain();
    // The box still counts as editing during this notice, so a beginEditing call from it does
    // nothing. The delegate is read again afterwards, since the handler may have changed or
    // cleared it.
    if (_delegate) _delegate->editBoxReturn(this);
    _editing = false;
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    release();
    return true;
}

}  // namespace eng
