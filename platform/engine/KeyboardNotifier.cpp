#include "engine/KeyboardNotifier.h"

#include <algorithm>

namespace eng {

KeyboardNotifier* KeyboardNotifier::getInstance() {
    // Never destroyed: delegates may outlive static destruction order.
    static KeyboardNotifier* instance = new KeyboardNotifier();
    return instance;
}

void KeyboardNotifier::add(KeyboardNoticeDelegate* delegate) { _delegates.push_back(delegate); }

void KeyboardNotifier::remove(KeyboardNoticeDelegate* delegate) {
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

template <typename Notice>
void KeyboardNotifier::notify(Notice notice) {
    // Delegates may come and go while they hear it: call those registered at
    // the start that are still registered at their turn.
    const std::vector<KeyboardNoticeDelegate*> snapshot = _delegates;
    for (KeyboardNoticeDelegate* delegate : snapshot) {
        if (std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end()) notice(delegate);
    }
}

void KeyboardNotifier::keyboardWillShow(const Rect& endFrame) {
    const KeyboardNotice notice{endFrame};
    notify([&](KeyboardNoticeDelegate* d) { d->keyboardWillShow(notice); });
}

void KeyboardNotifier::keyboardWillHide(const Rect& endFrame) {
    const KeyboardNotice notice{endFrame};
    notify([&](KeyboardNoticeDelegate* d) { d->keyboardWillHide(notice); });
}

}  // namespace eng
