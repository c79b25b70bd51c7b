#pragma once
// Hears the on-screen keyboard's notices. A delegate registers itself with
// the keyboard notifier when it is made and leaves it when destroyed.
#include "engine/Types.h"

namespace eng {

// Where the keyboard will be once it has moved, in design points.
struct KeyboardNotice {
    Rect end;
};

class KeyboardNoticeDelegate {
public:
    KeyboardNoticeDelegate();
    virtual ~KeyboardNoticeDelegate();
    KeyboardNoticeDelegate(const KeyboardNoticeDelegate&) = delete;
    KeyboardNoticeDelegate& operator=(const KeyboardNoticeDelegate&) = delete;

    virtual void keyboardWillShow(const KeyboardNotice& notice) { (void)notice; }
    virtual void keyboardWillHide(const KeyboardNotice& notice) { (void)notice; }
};

}  // namespace eng
